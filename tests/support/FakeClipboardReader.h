#pragma once
// A clipboard reader that keeps each read waiting until the test answers it, as an owner that has
// not answered yet; it records what was asked. A test gives it to what it pastes into (a text box,
// a window's context, a dialog) in place of the program's reader.
//
// Qt's own pastes hand the clipboard's content over to the box only when there is one; on X11 there
// always is, but the offscreen platform has none until something is put on it, so the fake puts an
// empty one there.

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "system/clipboard/ClipboardReader.h"

class FakeClipboardReader : public clipboard::ClipboardReader {
public:
    FakeClipboardReader() {
        if (!QGuiApplication::clipboard()->mimeData()) QGuiApplication::clipboard()->setMimeData(new QMimeData);
    }
    FakeClipboardReader(const FakeClipboardReader&) = delete;
    FakeClipboardReader& operator=(const FakeClipboardReader&) = delete;

    void read(const clipboard::Request& request, Done done) override {
        requests.push_back(request);
        waiting_ = std::move(done);
    }
    bool mayHaveText(clipboard::Mode) override { return hasText; }

    // Answers the read that waits.
    void answer(clipboard::Answer answer) { std::exchange(waiting_, nullptr)(std::move(answer)); }
    void answerText(std::optional<QString> text) { answer({false, std::move(text), {}}); }
    void answerFormats(QList<clipboard::Format> formats) { answer({false, std::nullopt, std::move(formats)}); }
    void timeOut() { answer({true, std::nullopt, {}}); }

    std::vector<clipboard::Request> requests;
    bool hasText = true;  // what mayHaveText() says

private:
    Done waiting_;
};
