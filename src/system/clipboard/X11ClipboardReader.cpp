#include "system/clipboard/X11ClipboardReader.h"

#include <QByteArray>
#include <QLatin1Char>
#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "system/x11/X11.h"
#include "threads/WorkerThread.h"

namespace clipboard {
namespace {

using Clock = std::chrono::steady_clock;

// A property is read in pieces of this many 32-bit units (4 MiB).
constexpr uint32_t PieceLongs = 1u << 20;
// How often a wait looks whether the selection has a new owner, which ends the read at once.
constexpr std::chrono::milliseconds OwnerLook{100};

using Event = x11::Owned<xcb_generic_event_t>;

// Data: read; Refused: not given (or larger than is taken); TimedOut: no answer in time; Changed:
// the selection got a new owner; Stopped: the reader is ending; Failed: the connection broke.
enum class Outcome { Data, Refused, TimedOut, Changed, Stopped, Failed };

// What the owner put in a property of our window.
struct Property {
    xcb_atom_t type = XCB_NONE;
    uint8_t format = 0;
    QByteArray bytes;
};

bool isBookkeepingTarget(const QString& format) {
    static const QStringList names = {QStringLiteral("TARGETS"),      QStringLiteral("MULTIPLE"),
                                      QStringLiteral("TIMESTAMP"),    QStringLiteral("SAVE_TARGETS"),
                                      QStringLiteral("DELETE"),       QStringLiteral("INSERT_SELECTION"),
                                      QStringLiteral("INSERT_PROPERTY")};
    for (const QString& name : names)
        if (format == name || format.endsWith(QLatin1Char('-') + name)) return true;
    return false;
}

// The owner's formats that a text is kept beside, by X11's names too (see X11ClipboardReader.h).
bool keptBesideTextOnX11(const QString& format) {
    static const QStringList textNames = {QStringLiteral("UTF8_STRING"), QStringLiteral("STRING"),
                                          QStringLiteral("TEXT"), QStringLiteral("COMPOUND_TEXT")};
    return keptBesideText(format) && !textNames.contains(format) && !isBookkeepingTarget(format);
}

}  // namespace

class X11ClipboardReader::Worker {
public:
    Worker(std::chrono::milliseconds silence, std::chrono::milliseconds whole, qsizetype most);
    ~Worker();

    bool connected() const { return connection_ != nullptr; }
    void post(const Request& request, ClipboardReader::Done done);

private:
    void read(const Request& request, ClipboardReader::Done done);
    Outcome readText(Mode mode, Answer& answer);
    Outcome readFormats(const Request& request, Answer& answer);
    Outcome fetchFormats(xcb_atom_t selection, const std::vector<std::pair<xcb_atom_t, QString>>& wanted,
                         Answer& answer);
    Outcome convert(xcb_atom_t selection, xcb_atom_t target, qsizetype most, Property& out);
    Outcome readIncrementally(xcb_atom_t property, qsizetype most, Property& out);
    bool readProperty(xcb_atom_t property, qsizetype most, Property& out);
    Outcome nextEvent(Clock::time_point deadline, Event& event);
    xcb_atom_t selectionAtom(Mode mode) const {
        switch (mode) {
        case Mode::Selection: return XCB_ATOM_PRIMARY;
        case Mode::Drop: return xdndSelection_;
        case Mode::Clipboard: break;
        }
        return clipboard_;
    }
    void deliver(ClipboardReader::Done done, Answer answer);

    const std::chrono::milliseconds silence_;
    const std::chrono::milliseconds whole_;
    const qsizetype most_;  // the most bytes taken of one content, and of formats together
    // The read under way: when it must end, the time it asks as of, and the selection's owner when
    // it began.
    Clock::time_point readEnds_{};
    xcb_timestamp_t readTime_ = XCB_CURRENT_TIME;
    xcb_atom_t readSelection_ = XCB_NONE;
    xcb_window_t readOwner_ = XCB_NONE;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE, xdndSelection_ = XCB_NONE, utf8String_ = XCB_NONE, textPlainUtf8_ = XCB_NONE,
               textPlain_ = XCB_NONE, targets_ = XCB_NONE, incr_ = XCB_NONE;
    // Each conversion uses the next of these properties, so that the late answer to a read that timed
    // out is told from the answer to the read after it.
    std::array<xcb_atom_t, 4> properties_{};
    std::size_t nextProperty_ = 0;
    int wakeFd_ = -1;  // written when the thread is to stop, to end its wait for the X server
    QObject receiver_;  // lives on the windows' thread, which the answers are queued to
    std::atomic<bool> stop_{false};
    std::unique_ptr<threads::WorkerThread> thread_;  // the reads, one at a time
};

X11ClipboardReader::Worker::Worker(std::chrono::milliseconds silence, std::chrono::milliseconds whole,
                                   qsizetype most)
    : silence_(silence), whole_(whole), most_(most) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (xcb_connection_has_error(connection) || wakeFd_ < 0) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) xcb_screen_next(&screens);
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    clipboard_ = x11::atom(connection_, "CLIPBOARD");
    xdndSelection_ = x11::atom(connection_, "XdndSelection");
    textPlain_ = x11::atom(connection_, "text/plain");
    utf8String_ = x11::atom(connection_, "UTF8_STRING");
    textPlainUtf8_ = x11::atom(connection_, "text/plain;charset=utf-8");
    targets_ = x11::atom(connection_, "TARGETS");
    incr_ = x11::atom(connection_, "INCR");
    for (std::size_t i = 0; i < properties_.size(); ++i)
        properties_[i] = x11::atom(connection_, ("VELNORA_SELECTION_" + std::to_string(i)).c_str());
    thread_ = std::make_unique<threads::WorkerThread>();
}

// The read under way and those still waiting end at once, without an answer; then the thread ends.
X11ClipboardReader::Worker::~Worker() {
    if (thread_) {
        stop_ = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
        thread_.reset();
    }
    if (connection_) {
        xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }
    if (wakeFd_ >= 0) close(wakeFd_);
}

void X11ClipboardReader::Worker::post(const Request& request, ClipboardReader::Done done) {
    thread_->post([this, request, done = std::move(done)]() mutable { read(request, std::move(done)); });
}

// A whole read ends by `whole_` however the owner trickles its answer. A text is read again from a
// new owner that takes the selection meanwhile (the newer content is the one to paste); the formats
// kept beside a cut text are not, since the cut keeps only the content it was made over, nor what
// was dropped (a new owner is a new drag).
void X11ClipboardReader::Worker::read(const Request& request, ClipboardReader::Done done) {
    if (stop_) return;
    readEnds_ = Clock::now() + whole_;
    readTime_ = request.mode == Mode::Drop ? request.time : XCB_CURRENT_TIME;
    readSelection_ = selectionAtom(request.mode);
    Answer answer;
    Outcome outcome;
    do {
        answer = Answer{};
        readOwner_ = x11::selectionOwner(connection_, readSelection_);
        outcome = request.what == Request::What::Text ? readText(request.mode, answer) : readFormats(request, answer);
    } while (outcome == Outcome::Changed && request.what == Request::What::Text && request.mode != Mode::Drop);
    if (outcome == Outcome::Stopped) return;
    if (outcome != Outcome::Data) answer = Answer{true, std::nullopt, {}};
    deliver(std::move(done), std::move(answer));
}

void X11ClipboardReader::Worker::deliver(ClipboardReader::Done done, Answer answer) {
    QMetaObject::invokeMethod(
        &receiver_, [done = std::move(done), answer = std::move(answer)] { done(answer); }, Qt::QueuedConnection);
}

// The text in the first of UTF-8, Latin-1, text/plain in UTF-8 or plain text/plain (taken as
// UTF-8) that the owner gives. Some owners end the text with a NUL, which is no part of it.
Outcome X11ClipboardReader::Worker::readText(Mode mode, Answer& answer) {
    const xcb_atom_t selection = selectionAtom(mode);
    if (readOwner_ == XCB_NONE) return Outcome::Data;
    for (const xcb_atom_t target : {utf8String_, xcb_atom_t(XCB_ATOM_STRING), textPlainUtf8_, textPlain_}) {
        Property property;
        const Outcome outcome = convert(selection, target, most_, property);
        if (outcome == Outcome::Refused) continue;
        if (outcome != Outcome::Data) return outcome;
        if (property.bytes.endsWith('\0')) property.bytes.chop(1);
        answer.text = property.type == XCB_ATOM_STRING ? QString::fromLatin1(property.bytes)
                                                       : QString::fromUtf8(property.bytes);
        return outcome;
    }
    return Outcome::Data;
}

// The owner's targets (or the named ones), then each wanted one's bytes.
Outcome X11ClipboardReader::Worker::readFormats(const Request& request, Answer& answer) {
    const xcb_atom_t selection = selectionAtom(request.mode);
    if (readOwner_ == XCB_NONE) return Outcome::Data;
    if (!request.named.isEmpty()) {
        std::vector<std::pair<xcb_atom_t, QString>> named;
        for (const QString& name : request.named) named.emplace_back(x11::atom(connection_, name.toUtf8().constData()), name);
        return fetchFormats(selection, named, answer);
    }
    Property list;
    const Outcome listed = convert(selection, targets_, most_, list);
    if (listed == Outcome::Refused || (listed == Outcome::Data && list.format != 32)) return Outcome::Data;
    if (listed != Outcome::Data) return listed;

    std::vector<xcb_atom_t> atoms(static_cast<std::size_t>(list.bytes.size()) / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), list.bytes.constData(), atoms.size() * sizeof(xcb_atom_t));
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (const xcb_atom_t atom : atoms) cookies.push_back(xcb_get_atom_name(connection_, atom));
    std::vector<std::pair<xcb_atom_t, QString>> wanted;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const x11::Owned<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(connection_, cookies[i], nullptr));
        if (!reply) continue;
        const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                                 xcb_get_atom_name_name_length(reply.get()));
        const bool listedBefore =
            std::any_of(wanted.begin(), wanted.end(), [&](const auto& target) { return target.second == name; });
        if (!listedBefore && keptBesideTextOnX11(name)) wanted.emplace_back(atoms[i], name);
    }
    return fetchFormats(selection, wanted, answer);
}

// A format that would take the formats together past most_ is left out.
Outcome X11ClipboardReader::Worker::fetchFormats(xcb_atom_t selection,
                                                const std::vector<std::pair<xcb_atom_t, QString>>& wanted,
                                                Answer& answer) {
    qsizetype kept = 0;
    for (const auto& [atom, name] : wanted) {
        Property property;
        const Outcome outcome = convert(selection, atom, most_ - kept, property);
        if (outcome == Outcome::Refused) continue;
        if (outcome != Outcome::Data) return outcome;
        kept += property.bytes.size();
        answer.formats.append({name, std::move(property.bytes)});
    }
    return Outcome::Data;
}

// Asks the owner to put the selection, converted to `target`, in a property of our window, and reads
// it. Refused: the owner has no such target, or gave more than `most` bytes. A drop's data is asked
// of its own program only.
Outcome X11ClipboardReader::Worker::convert(xcb_atom_t selection, xcb_atom_t target, qsizetype most,
                                            Property& out) {
    if (selection == xdndSelection_ && x11::selectionOwner(connection_, selection) != readOwner_)
        return Outcome::Changed;
    const xcb_atom_t property = properties_[nextProperty_++ % properties_.size()];
    xcb_delete_property(connection_, window_, property);
    xcb_convert_selection(connection_, window_, selection, target, property, readTime_);
    xcb_flush(connection_);
    const Clock::time_point deadline = Clock::now() + silence_;
    for (;;) {
        Event event;
        const Outcome waited = nextEvent(deadline, event);
        if (waited != Outcome::Data) return waited;
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != window_ || notify->selection != selection || notify->target != target) continue;
        if (notify->property == XCB_NONE) return Outcome::Refused;
        if (notify->property == property) break;
    }
    if (!readProperty(property, most, out)) return Outcome::Failed;
    if (out.bytes.size() > most) return Outcome::Refused;
    if (out.type != incr_) return Outcome::Data;
    return readIncrementally(property, most, out);
}

// INCR: the owner sends the content in parts, each put in the property once we have deleted the one
// before (reading deletes it); an empty part ends it. The INCR property's value is a lower bound of
// the size.
Outcome X11ClipboardReader::Worker::readIncrementally(xcb_atom_t property, qsizetype most, Property& out) {
    QByteArray whole;
    if (out.bytes.size() >= 4) {
        uint32_t sizeHint = 0;
        std::memcpy(&sizeHint, out.bytes.constData(), sizeof sizeHint);
        whole.reserve(std::min<qsizetype>(sizeHint, most));
    }
    Clock::time_point deadline = Clock::now() + silence_;
    for (;;) {
        Event event;
        const Outcome waited = nextEvent(deadline, event);
        if (waited != Outcome::Data) return waited;
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (change->window != window_ || change->atom != property || change->state != XCB_PROPERTY_NEW_VALUE)
            continue;
        Property part;
        if (!readProperty(property, most, part)) return Outcome::Failed;
        if (part.type == XCB_NONE) continue;  // the property was gone again before it was read
        if (part.bytes.isEmpty()) {
            out.type = part.type;
            out.format = part.format;
            out.bytes = std::move(whole);
            return Outcome::Data;
        }
        whole.append(part.bytes);
        if (whole.size() > most) return Outcome::Refused;
        deadline = Clock::now() + silence_;
    }
}

// Reads the property of our window and deletes it, in pieces, so that no reply is too large.
bool X11ClipboardReader::Worker::readProperty(xcb_atom_t property, qsizetype most, Property& out) {
    out = Property{};
    uint32_t offset = 0;
    for (;;) {
        const x11::Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, offset, PieceLongs),
            nullptr));
        if (!reply) return false;
        out.type = reply->type;
        out.format = reply->format;
        const int length = xcb_get_property_value_length(reply.get());
        out.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (reply->bytes_after == 0) return true;  // the last piece: the property is deleted with it
        if (out.bytes.size() > most) return true;
        offset += static_cast<uint32_t>(length) / 4;
    }
}

// The next event of our connection, waiting for it until `deadline` (and the read's end) at most;
// the wait also ends when the thread is to stop, and when the selection has a new owner, which is
// looked at every OwnerLook while nothing comes: but for a drop's answer, which its program sends
// whoever owns XDND's selection now.
Outcome X11ClipboardReader::Worker::nextEvent(Clock::time_point deadline, Event& event) {
    deadline = std::min(deadline, readEnds_);
    for (;;) {
        if (stop_) return Outcome::Stopped;
        event.reset(xcb_poll_for_event(connection_));
        if (event) return Outcome::Data;
        if (xcb_connection_has_error(connection_)) return Outcome::Failed;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Outcome::TimedOut;
        pollfd waits[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(waits, 2, static_cast<int>(std::min<long long>(left, OwnerLook.count()))) == 0 &&
            readSelection_ != xdndSelection_ && x11::selectionOwner(connection_, readSelection_) != readOwner_)
            return Outcome::Changed;
    }
}

X11ClipboardReader::X11ClipboardReader(std::chrono::milliseconds silence, std::chrono::milliseconds whole,
                                       qsizetype most)
    : worker_(std::make_unique<Worker>(silence, whole, most)) {}

X11ClipboardReader::~X11ClipboardReader() = default;

bool X11ClipboardReader::connected() const { return worker_->connected(); }

void X11ClipboardReader::read(const Request& request, Done done) {
    if (!worker_->connected()) {
        done(Answer{true, std::nullopt, {}});
        return;
    }
    worker_->post(request, std::move(done));
}

// Asked through the program's own connection to the X server, which the windows' thread uses: the
// reading thread's connection is that thread's alone.
std::optional<SelectionOwner> selectionOwnerNow(Mode mode) {
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection) return std::nullopt;
    static const xcb_atom_t clipboardAtom = x11::atom(connection, "CLIPBOARD");
    static const xcb_atom_t dropAtom = x11::atom(connection, "XdndSelection");
    const xcb_atom_t selection = mode == Mode::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                 : mode == Mode::Drop    ? dropAtom
                                                         : clipboardAtom;
    const xcb_window_t owner = x11::selectionOwner(connection, selection);
    return SelectionOwner{owner, x11::madeThrough(connection, owner)};
}

bool X11ClipboardReader::mayHaveText(Mode mode) {
    const auto owner = selectionOwnerNow(mode);
    return !owner || owner->window != XCB_NONE;
}

std::optional<std::uint64_t> X11ClipboardReader::contentMark(Mode mode) {
    const auto owner = selectionOwnerNow(mode);
    if (!owner) return std::nullopt;
    return owner->window;
}

}  // namespace clipboard
