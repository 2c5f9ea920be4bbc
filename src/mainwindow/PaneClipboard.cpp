#include "mainwindow/PaneClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "codepage/CodePage.h"
#include "controls/ClipboardMessages.h"
#include "controls/TextBox.h"
#include "system/clipboard/ClipboardReader.h"

namespace mainwindow {
namespace {

QString selectionForClipboard(const controls::TextBox& pane) { return codepage::toClipboardText(pane.selText()); }

// The clipboard's formats beside a text, with their bytes as they are, and `text` in every text
// format.
QMimeData* withTextReplaced(const QList<clipboard::Format>& besideText, const QString& text) {
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : besideText) data->setData(format, bytes);
    data->setText(text);
    return data;
}

// Reads the clipboard's formats other than text and puts them back beside `text` when they come,
// then calls `done` with whether the clipboard took the text; false when another read is pending.
// A change of the clipboard meanwhile (a copy made since) is newer and stays: the clipboard then
// does not take the text. When the owner does not answer in time the text goes alone.
bool putBesideOtherFormats(clipboard::ClipboardReader& reader, const QString& text, std::function<void(bool)> done) {
    clipboard::Request request;
    request.what = clipboard::Request::What::Formats;
    return reader.ask(request, nullptr, [text, done](const clipboard::Answer& answer) {
        if (answer.changedMeanwhile) {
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
    });
}

}  // namespace

void copy(controls::TextBox& pane) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectionForClipboard(pane));
    pane.setFocus();
}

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
            controls::tellCutKept(guard->window());
            return;
        }
        if (guard->selStart() == start && guard->selLength() == length && guard->selText() == bytes)
            guard->setSelText("");
    });
    if (!asked) controls::tellBusy(pane.window(), controls::ClipboardAction::Cut);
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
