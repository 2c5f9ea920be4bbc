/*
 * Acts as a separate X client that owns a selection: SelectionOwner forwards each call to a Thread
 * that holds its own connection, an input-only window and a worker thread. The worker loops over
 * the connection's events, answering each SelectionRequest at once, later or never according to
 * the Behaviour. It sends large contents in INCR parts as the requestor deletes the property.
 * Delayed answers and delayed parts wait in two queues whose earliest due time bounds the poll,
 * and an eventfd wakes the poll on release() or destruction. Counters are atomics, and the content
 * and asked list sit under the mutex, so the test thread can read them while the worker runs.
 */
#include "support/x11/SelectionOwner.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "system/x11/X11.h"

namespace {

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) { return x11::atom(c, name.constData()); }

// Returns an empty array when the server gives no reply, for example for an atom it does not know.
QByteArray atomName(xcb_connection_t* c, xcb_atom_t a) {
    auto reply = x11::owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr));
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QByteArray();
}

// A content going by INCR: the next part goes when the requestor has deleted the property.
struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    // Holds the content as it was when the request was answered, so a later setContent() does not
    // change a transfer under way.
    QByteArray bytes;
    // How many bytes have gone so far; each part starts here.
    int offset = 0;
    bool ended = false;  // the empty part that ends it went
};

// A part to send once it is due (a trickling owner).
struct DuePart {
    xcb_window_t requestor;
    xcb_atom_t property;
    std::chrono::steady_clock::time_point due;
};

// A request waiting for its answer, with the content as it was when the request came; due is
// time_point::max() for a held owner, which only release() lets go.
struct Pending {
    xcb_selection_request_event_t request;
    QList<SelectionOwner::Target> content;
    std::chrono::steady_clock::time_point due;
};

}  // namespace

class SelectionOwner::Thread {
public:
    Thread(const char* selection, QList<Target> content, Behaviour behaviour)
        : behaviour_(behaviour), content_(std::move(content)) {
        c_ = xcb_connect(nullptr, nullptr);
        wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        selection_ = atom(c_, selection);
        targets_ = atom(c_, "TARGETS");
        incr_ = atom(c_, "INCR");
        xcb_set_selection_owner(c_, window_, selection_, XCB_CURRENT_TIME);
        // Setting the owner reports no result, so the owner is read back: owns_ is true only if
        // the server now names this window.
        const xcb_window_t owner = x11::selectionOwner(c_, selection_);
        owns_ = owner == window_;
        // The worker starts last, once the connection, window and atoms it uses are all set.
        thread_ = std::thread([this] { run(); });
    }

    ~Thread() {
        // stop_ is set before the wake, so the loop sees it when poll returns; the connection is
        // closed only after join, so the worker never uses a closed connection.
        stop_ = true;
        wake();
        thread_.join();
        xcb_destroy_window(c_, window_);
        xcb_disconnect(c_);
        close(wake_);
    }

    bool owns_ = false;
    // Read by the test thread through SelectionOwner while the worker adds to them, hence atomics.
    std::atomic<int> requests{0};
    std::atomic<int> answers{0};
    std::atomic<bool> sentInParts{false};
    mutable std::mutex mutex;  // guards content_ and asked
    QStringList asked;

    void setContent(QList<Target> content) {
        const std::lock_guard lock(mutex);
        content_ = std::move(content);
    }

    void release() {
        // released_ is set before the wake, so once its poll returns the worker answers every held
        // request in answerDue().
        released_ = true;
        wake();
    }

private:
    void wake() {
        const uint64_t one = 1;
        // Adds one to the eventfd counter, which makes it readable and so ends the worker's poll.
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
    }

    void run() {
        while (!stop_) {
            while (auto event = x11::owned(xcb_poll_for_event(c_))) handle(event.get());
            answerDue();
            sendDueParts();
            // -1 makes poll wait without end when nothing is due; otherwise the wait is the
            // milliseconds to the earliest due answer or part.
            int waitMs = -1;
            // Looking only at each queue's front is enough: parts are queued with one fixed delay
            // and so in due order, and only the first request can get a finite due time.
            for (const auto due : {delayed_.empty() ? std::chrono::steady_clock::time_point::max() : delayed_.front().due,
                                   dueParts_.empty() ? std::chrono::steady_clock::time_point::max() : dueParts_.front().due}) {
                if (due == std::chrono::steady_clock::time_point::max()) continue;
                const auto left = due - std::chrono::steady_clock::now();
                // Rounds up, so 0.2 ms left waits 1 ms instead of 0 and the loop does not spin
                // before the time comes; a time already past gives 0.
                const int ms = int(std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
                waitMs = waitMs < 0 ? ms : std::min(waitMs, ms);
            }
            pollfd waits[] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {wake_, POLLIN, 0}};
            poll(waits, 2, waitMs);
            uint64_t wakes = 0;
            // Empties the eventfd counter so the next poll blocks again; because the eventfd is
            // nonblocking, this returns at once when nothing was written.
            [[maybe_unused]] const ssize_t read = ::read(wake_, &wakes, sizeof wakes);  // a release: no more to wait
        }
    }

    void handle(xcb_generic_event_t* event) {
        switch (event->response_type & 0x7F) {
            case XCB_SELECTION_REQUEST: {
                const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
                ++requests;
                QList<Target> content;
                {
                    const std::lock_guard lock(mutex);
                    // Every requested target is noted, also when the owner is silent or holds the
                    // answer; the content is copied under the same lock.
                    asked.append(QString::fromLatin1(atomName(c_, request->target)));
                    content = content_;
                }
                // A silent owner counts the request in requests and asked but never answers it.
                if (behaviour_.silent) return;
                if (behaviour_.held && !released_) {
                    delayed_.push_back({*request, content, std::chrono::steady_clock::time_point::max()});
                    return;
                }
                // requests has already been incremented, so it equals 1 only for the first
                // request; later ones are answered at once even while that one waits.
                if (requests == 1 && behaviour_.firstAnswerDelay.count() > 0) {
                    const auto due = std::chrono::steady_clock::now() + behaviour_.firstAnswerDelay;
                    delayed_.push_back({*request, content, due});
                    return;
                }
                answer(*request, content);
                return;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                // Only deletions count: the requestor deleting the property asks for the next
                // part, while the new-value notices caused by this client's own writes are
                // skipped.
                if (change->state != XCB_PROPERTY_DELETE) return;
                if (behaviour_.partDelay.count() > 0)
                    dueParts_.push_back({change->window, change->atom,
                                         std::chrono::steady_clock::now() + behaviour_.partDelay});
                else
                    sendNextPart(change->window, change->atom);
                return;
            }
            default: return;
        }
    }

    void sendDueParts() {
        while (!dueParts_.empty() && dueParts_.front().due <= std::chrono::steady_clock::now()) {
            sendNextPart(dueParts_.front().requestor, dueParts_.front().property);
            dueParts_.erase(dueParts_.begin());
        }
    }

    void answerDue() {
        // Once released, every held request goes at once, including those due at
        // time_point::max().
        while (!delayed_.empty() && (released_ || delayed_.front().due <= std::chrono::steady_clock::now())) {
            answer(delayed_.front().request, delayed_.front().content);
            delayed_.erase(delayed_.begin());
        }
    }

    void answer(const xcb_selection_request_event_t& request, const QList<Target>& content) {
        // A requestor that names no property gets the answer in the property named after the
        // target.
        xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        if (request.target == targets_) {
            // TARGETS lists itself first, then every content target, as 32-bit atoms of type ATOM.
            std::vector<xcb_atom_t> list{targets_};
            for (const Target& target : content) list.push_back(atom(c_, target.first));
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(list.size()), list.data());
        } else {
            const auto found = std::find_if(content.begin(), content.end(),
                                            [&](const Target& t) { return atom(c_, t.first) == request.target; });
            if (found == content.end()) {
                // A target that is not offered is refused: the notify carries property None, and
                // answers still counts it.
                property = XCB_NONE;
            } else if (found->second.size() > behaviour_.partBytes) {
                const uint32_t size = uint32_t(found->second.size());
                const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
                // Selects property changes on the requestor's window for this connection, so it
                // hears the deletions that drive sendNextPart().
                xcb_change_window_attributes(c_, request.requestor, XCB_CW_EVENT_MASK, &watch);
                // The INCR value is the total size as one 32-bit item; the requestor deleting it
                // asks for the first part.
                xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, incr_, 32, 1, &size);
                transfers_.push_back({request.requestor, property, request.target, found->second});
            } else {
                xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, request.target, 8,
                                    uint32_t(found->second.size()), found->second.constData());
            }
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        // Sent to the requestor with no event mask, so only the client that made that window
        // receives it.
        xcb_send_event(c_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(c_);
        // Counted after the send, so a refusal counts as well, and a held or delayed request
        // counts only once it goes.
        ++answers;
    }

    // The requestor deleted the property: the INCR value at first, then each part it has read.
    void sendNextPart(xcb_window_t window, xcb_atom_t property) {
        // Looks up the transfer for this window and property; the deletion of a property no
        // transfer uses finds none and is ignored.
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if (it->requestor != window || it->property != property) continue;
            // The empty closing part has been deleted too, so the requestor has read everything:
            // the transfer counts as sent in parts and is dropped.
            if (it->ended) {
                sentInParts = true;
                transfers_.erase(it);
                return;
            }
            // Example with 262144-byte parts and 300000 bytes: parts of 262144, then 37856, then
            // 0, and that empty part ends the transfer.
            const int size = std::min<int>(behaviour_.partBytes, int(it->bytes.size()) - it->offset);
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, property, it->type, 8, uint32_t(size),
                                it->bytes.constData() + it->offset);
            it->offset += size;
            // Only a zero-sized part marks the end, so the transfer needs one more deletion after
            // its last bytes.
            it->ended = size == 0;
            xcb_flush(c_);
            return;
        }
    }

    Behaviour behaviour_;
    QList<Target> content_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t selection_ = XCB_NONE, targets_ = XCB_NONE, incr_ = XCB_NONE;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> released_{false};
    std::vector<Transfer> transfers_;
    std::vector<Pending> delayed_;
    std::vector<DuePart> dueParts_;
    std::thread thread_;
};

SelectionOwner::SelectionOwner(const char* selection, QList<Target> content, Behaviour behaviour)
    : thread_(std::make_unique<Thread>(selection, std::move(content), behaviour)) {}

SelectionOwner::~SelectionOwner() = default;

// owns_ is written only in the constructor, before the worker starts, so it is read without the
// mutex.
bool SelectionOwner::owns() const { return thread_->owns_; }
void SelectionOwner::setContent(QList<Target> content) { thread_->setContent(std::move(content)); }
void SelectionOwner::release() { thread_->release(); }
int SelectionOwner::requests() const { return thread_->requests; }
int SelectionOwner::answers() const { return thread_->answers; }
bool SelectionOwner::sentInParts() const { return thread_->sentInParts; }

// The worker appends to asked under this mutex, so the list is copied under it.
QStringList SelectionOwner::targetsAsked() const {
    const std::lock_guard lock(thread_->mutex);
    return thread_->asked;
}
