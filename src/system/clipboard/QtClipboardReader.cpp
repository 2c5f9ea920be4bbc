#include "system/clipboard/QtClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <utility>

namespace clipboard {
namespace {

// A drop is not the clipboard's: Qt's reader has none to give.
const QMimeData* contentOf(Mode mode) {
    if (mode == Mode::Drop) return nullptr;
    return QGuiApplication::clipboard()->mimeData(mode == Mode::Selection ? QClipboard::Selection
                                                                         : QClipboard::Clipboard);
}

}  // namespace

void QtClipboardReader::read(const Request& request, Done done) {
    const QMimeData* content = contentOf(request.mode);
    Answer answer;
    if (content && request.what == Request::What::Text) {
        if (content->hasText()) answer.text = content->text();
    } else if (content) {
        for (const QString& format : content->formats())
            if (keptBesideText(format)) answer.formats.append({format, content->data(format)});
    }
    done(std::move(answer));
}

// As Qt's own check for a paste: some text that is not empty.
bool QtClipboardReader::mayHaveText(Mode mode) {
    const QMimeData* content = contentOf(mode);
    return content && content->hasText() && !content->text().isEmpty();
}

}  // namespace clipboard
