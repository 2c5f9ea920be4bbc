#include "files/RemovalOnSignal.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <unistd.h>

namespace files {
namespace {

constexpr int Signals[] = {SIGHUP, SIGINT, SIGTERM};

// What the signal handler reads: fixed places, each filled before it is marked in use.
struct Place {
    volatile std::sig_atomic_t used = 0;
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};
std::array<Place, 8> places;

// What each signal did before the handler took it over: what it does once the files are removed.
struct Previous {
    bool replaced = false;
    struct sigaction action {};
};
std::array<Previous, std::size(Signals)> previous;
bool taken = false;
std::mutex changing;  // registration happens on any thread; the handler takes no lock

extern "C" void removeAndStop(int signal) {
    for (const Place& place : places)
        if (place.used) ::unlinkat(place.folder, place.name, 0);
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        if (Signals[i] == signal && previous[i].replaced) ::sigaction(signal, &previous[i].action, nullptr);
    ::raise(signal);
}

void takeSignals() {
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        struct sigaction now {};
        ::sigaction(Signals[i], nullptr, &now);
        if (now.sa_handler == SIG_IGN) continue;  // ignored on purpose by whoever started the program
        struct sigaction handler {};
        handler.sa_handler = removeAndStop;
        sigemptyset(&handler.sa_mask);
        previous[i].replaced = ::sigaction(Signals[i], &handler, &previous[i].action) == 0;
    }
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(int folder, const std::string& name) {
    if (name.size() > NAME_MAX) return;
    const std::lock_guard lock(changing);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].used) continue;
        places[i].folder = folder;
        std::memcpy(places[i].name, name.c_str(), name.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        places[i].used = 1;
        slot_ = static_cast<int>(i);
        // Taken once and kept: with no file to remove, a signal does what it did before, and a save
        // costs no system calls for it.
        if (!taken) takeSignals();
        taken = true;
        return;
    }
}

RemovalOnSignal::~RemovalOnSignal() {
    if (slot_ < 0) return;
    const std::lock_guard lock(changing);
    places[static_cast<std::size_t>(slot_)].used = 0;
}

}  // namespace files
