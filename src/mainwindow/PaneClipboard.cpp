#include "mainwindow/PaneClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/CodePage.h"
#include "platform/TextBox.h"

namespace paneclipboard {
namespace {

// Formats that carry the text itself, under their MIME and X11 names.
bool isTextFormat(const QString& format) {
    static const QStringList textNames = {QStringLiteral("UTF8_STRING"), QStringLiteral("STRING"),
                                          QStringLiteral("TEXT"), QStringLiteral("COMPOUND_TEXT")};
    return format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;")) ||
           textNames.contains(format);
}

// Qt's own stand-in for "some image format is there": kept, it would make Qt decode the bytes as
// an image and offer conversions of them into other image formats.
bool isQtImageStandIn(const QString& format) { return format == QLatin1String("application/x-qt-image"); }

// Targets that describe the X11 selection rather than hold data.
bool isSelectionBookkeeping(const QString& format) {
    static const QStringList names = {QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                      QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS")};
    for (const QString& name : names)
        if (format == name || format.endsWith(QLatin1Char('-') + name)) return true;
    return false;
}

QString selectionForClipboard(const TextBox& pane) { return codepage::toClipboardText(pane.selText()); }

}  // namespace

QMimeData* withTextReplaced(const QMimeData* current, const QString& text) {
    auto* data = new QMimeData;
    if (current) {
        for (const QString& format : current->formats())
            if (!isTextFormat(format) && !isSelectionBookkeeping(format) && !isQtImageStandIn(format))
                data->setData(format, current->data(format));
    }
    data->setText(text);
    return data;
}

void copy(TextBox& pane) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectionForClipboard(pane));
    pane.setFocus();
}

void cut(TextBox& pane, bool keepOtherFormats) {
    QClipboard* clipboard = QApplication::clipboard();
    const QString text = selectionForClipboard(pane);
    if (keepOtherFormats) {
        clipboard->setMimeData(withTextReplaced(clipboard->mimeData(), text));
    } else {
        clipboard->clear();
        clipboard->setText(text);
    }
    pane.setSelText("");
    pane.setFocus();
}

void paste(TextBox& pane) {
    pane.setSelText(codepage::fromUnicodeText(QApplication::clipboard()->text()));
    pane.setFocus();
}

void selectAll(TextBox& pane) {
    pane.setFocus();
    pane.setSelStart(0);
    pane.setSelLength(static_cast<int>(pane.text().size()));
}

}  // namespace paneclipboard
