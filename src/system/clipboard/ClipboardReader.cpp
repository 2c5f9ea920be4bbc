#include "system/clipboard/ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

namespace clipboard {

std::optional<std::uint64_t> ClipboardReader::contentMark(Mode) { return std::nullopt; }

// Whether the clipboard (or the selection) takes another content from the read's start to its
// answer: Qt's news of a change counts unless the marks show the content read is still there, and
// at the answer the marks alone tell of a change Qt has not heard of yet.
class ClipboardReader::ChangeWatch {
public:
    ChangeWatch(ClipboardReader& reader, Mode mode) : reader_(reader), mode_(mode), from_(reader.contentMark(mode)) {
        const QClipboard::Mode watched = mode == Mode::Selection ? QClipboard::Selection : QClipboard::Clipboard;
        news_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [this, watched](QClipboard::Mode changed) {
            if (changed == watched) note();
        });
    }
    ~ChangeWatch() { QObject::disconnect(news_); }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // At the answer: whether the content changed; nothing is watched after.
    bool end() {
        QObject::disconnect(news_);
        if (from_) note();
        return changed_;
    }

private:
    void note() {
        const auto now = reader_.contentMark(mode_);
        if (!from_ || !now || *now != *from_) changed_ = true;
    }

    ClipboardReader& reader_;
    const Mode mode_;
    const std::optional<std::uint64_t> from_;
    bool changed_ = false;
    QMetaObject::Connection news_;
};

bool ClipboardReader::ask(const Request& request, const QObject* context, std::function<void(const Answer&)> done) {
    const auto waiting = std::make_shared<Waiting>(Waiting{request, context != nullptr, context, std::move(done)});
    if (waiting_) {
        const Request& asked = waiting_->request;
        const bool sameText = asked.what == Request::What::Text && request.what == Request::What::Text &&
                              asked.mode == request.mode;
        if (!sameText) return false;
        // The newer paste takes the place of the one waiting: the text goes where the user pasted
        // last.
        *waiting_ = std::move(*waiting);
        return true;
    }
    waiting_ = waiting;
    const bool watched = request.what == Request::What::Formats && request.mode != Mode::Drop;
    const auto watch = watched ? std::make_shared<ChangeWatch>(*this, request.mode) : nullptr;
    read(request, [this, waiting, watch](Answer answer) {
        waiting_.reset();
        if (watch) answer.changedMeanwhile = watch->end();
        if (waiting->hasContext && !waiting->context) return;
        waiting->done(answer);
    });
    return true;
}

bool keptBesideText(const QString& format) {
    const bool text = format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;"));
    return !text && format != QLatin1String("application/x-qt-image");
}

}  // namespace clipboard
