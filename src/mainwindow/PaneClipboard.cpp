#include "mainwindow/PaneClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLatin1String>
#include <QMetaObject>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "codepage/CodePage.h"
#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "system/clipboard/ClipboardReader.h"

namespace mainwindow {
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

QString selectionForClipboard(const controls::TextBox& pane) { return codepage::toClipboardText(pane.selText()); }

}  // namespace

bool keptBesideText(const QString& format) {
    return !isTextFormat(format) && !clipboard::isBookkeepingTarget(format) && !isQtImageStandIn(format);
}

QMimeData* withTextReplaced(const QList<clipboard::Format>& current, const QString& text) {
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : current)
        if (keptBesideText(format)) data->setData(format, bytes);
    data->setText(text);
    return data;
}

void copy(controls::TextBox& pane) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectionForClipboard(pane));
    pane.setFocus();
}

namespace {

const QString BusyCutText = QStringLiteral("Todavía se está leyendo el portapapeles; no se cortó nada.");
const QString CutKeptText =
    QStringLiteral("El portapapeles cambió antes de que se pudiera cortar el texto; el texto sigue en su sitio.");

// Reads the clipboard's other formats and puts them back beside `text` when they come, then calls
// `done` with whether the clipboard took the text; false when another read is pending. A change
// of the clipboard meanwhile (a copy made since) is newer and stays: the clipboard then does not
// take the text. When the owner does not answer in time the text goes alone.
bool putBesideOtherFormats(clipboard::ClipboardReader& reader, const QString& text, std::function<void(bool)> done) {
    auto changedSince = std::make_shared<bool>(false);
    // On X11 the owner being read is known: Qt's late news that it took the clipboard from this
    // program is no change; a new owner is (this program's or another's copy made meanwhile).
    const auto readFrom = clipboard::selectionOwnerNow(clipboard::Mode::Clipboard);
    const auto noted = [changedSince, readFrom] {
        const auto owner = clipboard::selectionOwnerNow(clipboard::Mode::Clipboard);
        if (!readFrom || !owner || owner->window != readFrom->window) *changedSince = true;
    };
    auto watch = std::make_shared<QMetaObject::Connection>(
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, noted));
    clipboard::Request request;
    request.what = clipboard::Request::What::Formats;
    request.wanted = keptBesideText;
    const auto put = [text, watch, changedSince, readFrom, noted, done](const clipboard::Answer& answer) {
        QObject::disconnect(*watch);
        // Qt may not have heard yet of a new owner that the reader already has.
        if (readFrom) noted();
        if (*changedSince) {
            done(false);
            return;
        }
        QClipboard* system = QApplication::clipboard();
        if (answer.timedOut) {
            system->clear();
            system->setText(text);
        } else {
            system->setMimeData(withTextReplaced(answer.formats, text));
        }
        done(true);
    };
    if (reader.ask(request, nullptr, put)) return true;
    QObject::disconnect(*watch);
    return false;
}

}  // namespace

void cut(controls::TextBox& pane, bool keepOtherFormats) {
    const QString text = selectionForClipboard(pane);
    pane.setFocus();
    if (!keepOtherFormats) {
        QClipboard* system = QApplication::clipboard();
        system->clear();
        system->setText(text);
        pane.setSelText("");
        return;
    }
    // The selection goes once the clipboard has the text, and only if it is still the one cut.
    const QPointer<controls::TextBox> guard(&pane);
    const int start = pane.selStart(), length = pane.selLength();
    const std::string bytes = pane.selText();
    const bool asked = putBesideOtherFormats(pane.clipboardReader(), text, [guard, start, length, bytes](bool taken) {
        if (!guard) return;
        if (!taken) {
            controls::informationBox(guard->window(), CutKeptText, controls::ErrorTitle);
            return;
        }
        if (guard->selStart() == start && guard->selLength() == length && guard->selText() == bytes)
            guard->setSelText("");
    });
    if (!asked) controls::informationBox(pane.window(), BusyCutText, controls::ErrorTitle);
}

void paste(controls::TextBox& pane) {
    pane.setFocus();
    pane.pasteFromClipboard(clipboard::Mode::Clipboard, controls::TextBox::WithoutText::DeleteSelection);
}

void selectAll(controls::TextBox& pane) {
    pane.setFocus();
    pane.setSelStart(0);
    pane.setSelLength(static_cast<int>(pane.text().size()));
}

}  // namespace mainwindow
