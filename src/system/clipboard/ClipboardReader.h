#pragma once
// Reading the clipboard without waiting on the program that owns it.
//
// On X11 another program holds what was copied, and reading it means asking that program and
// waiting for its answer; a program that never answers would hold the window for as long as the
// reading waits. So the windows never read the clipboard themselves: they ask a ClipboardReader,
// which answers later, on the windows' thread, with what it got or with "no answer in time".
// One read is asked of a reader at a time (ask()): a paste of the same text asked while one is
// pending takes that one's place and its answer, without asking the owner again; any other request
// then is refused, for the caller to say so. The program has one reader, so it reads one thing at
// a time.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QObject;

namespace clipboard {

// The clipboard itself, the selection where the system keeps one (the text selected last, pasted by
// the middle button), or what another program's drag has just dropped on a window.
enum class Mode { Clipboard, Selection, Drop };

// A format's name and its bytes.
using Format = std::pair<QString, QByteArray>;

struct Request {
    enum class What { Text, Formats };
    Mode mode = Mode::Clipboard;
    What what = What::Text;
    // For Formats: when given, these formats are asked for by name alone, without asking for the
    // owner's list first (a drag tells its formats itself). Otherwise the formats asked for are
    // those a text is kept beside (see keptBesideText), judged by the system's own names too.
    QStringList named;
    // For Drop: when the drop was made (OtherProgramsDrop::time()); its data is asked for as of
    // then, so that the program of a newer drag does not give its own. 0: as of now.
    std::uint32_t time = 0;
};

struct Answer {
    bool timedOut = false;  // the owner did not answer in time: nothing else is set
    std::optional<QString> text;  // Text: the text, none when the clipboard holds no text
    QList<Format> formats;  // Formats: the formats asked for that the owner gave, in its order
    // Formats of the clipboard or the selection, asked through ask(): the content changed while
    // they were read (a copy made meanwhile, by this program or another), so they are not the
    // clipboard's any more.
    bool changedMeanwhile = false;
};

class ClipboardReader {
public:
    using Done = std::function<void(Answer)>;

    virtual ~ClipboardReader() = default;

    // Starts a read. `done` runs once, on the windows' thread: later, or before read() returns when
    // the answer is at hand (the program's own content).
    virtual void read(const Request& request, Done done) = 0;

    // False only when the clipboard surely holds no text, decided without asking its owner (for
    // the enabled state of a "Pegar" menu item).
    virtual bool mayHaveText(Mode mode) = 0;

    // A mark of the content the clipboard (or the selection) holds now, known at once without
    // asking its owner: a content with another mark is another content. Qt hears of a change only
    // when its event loop gets there, so its news may be of a change made before a read began; the
    // marks tell such news from a change made during the read. None where the system gives no
    // mark: then every change Qt tells of counts.
    virtual std::optional<std::uint64_t> contentMark(Mode mode);

    // Reads `request`; `done` runs with the answer while `context` lives (no context: always).
    // While a read asked this way is pending, a text request of the same mode takes its place (the
    // pending one's `done` never runs) and the answer goes to it; any other request is refused:
    // false, and `done` never runs. A read of the clipboard's or the selection's formats tells
    // whether their content changed meanwhile (Answer::changedMeanwhile).
    bool ask(const Request& request, const QObject* context, std::function<void(const Answer&)> done);

    // True while a read asked through ask() has not been answered.
    bool pending() const { return waiting_ != nullptr; }

private:
    class ChangeWatch;

    // Who gets the answer of the pending read.
    struct Waiting {
        Request request;
        bool hasContext = false;
        QPointer<const QObject> context;
        std::function<void(const Answer&)> done;
    };
    std::shared_ptr<Waiting> waiting_;
};

// The program's own reader, made on first use: the system's on X11 (see SystemClipboardReader.h),
// ended with the application object; Qt's on Windows, which answers a read at once whoever owns
// the clipboard. Whatever pastes takes a reader at construction and uses this one when it is given
// none.
ClipboardReader& programReader();

// Whether a cut keeps a format, by Qt's name for it, beside its text: not text/plain (with or
// without parameters), which the cut's text replaces, nor Qt's stand-in for "some image format is
// there" (application/x-qt-image), which, kept, would make Qt decode the bytes as an image and
// offer conversions of them into other image formats. A reader leaves out its system's own names
// for text and for formats that hold no data too (see X11ClipboardReader.h).
bool keptBesideText(const QString& format);

}  // namespace clipboard
