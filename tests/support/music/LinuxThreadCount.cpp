#include "support/music/MusicTestSupport.h"

#include <filesystem>
#include <iterator>

namespace musictest {

// Each thread of the process has a folder of its own under /proc/self/task.
std::size_t threadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

}  // namespace musictest
