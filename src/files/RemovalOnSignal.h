#pragma once
// Named files that must not outlive the program: each is removed when a hang-up, an interrupt or a
// polite kill (HUP, INT, TERM) comes, which then does what it did before (stops the program, as a
// rule). A signal that the program was started to ignore (as nohup and shells arrange) stays
// ignored. Only a kill that cannot be caught (SIGKILL, a power cut) leaves such a file behind.

#include <string>

namespace files {

class RemovalOnSignal {
public:
    // `name` in the open folder `folder`, until this goes.
    RemovalOnSignal(int folder, const std::string& name);
    ~RemovalOnSignal();
    RemovalOnSignal(const RemovalOnSignal&) = delete;
    RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

private:
    int slot_ = -1;  // none when every place was taken: the file is then not removed on a signal
};

}  // namespace files
