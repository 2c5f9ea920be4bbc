// On Windows, Google Test starts a thread of its own the first time a thread takes a SCOPED_TRACE:
// it watches for that thread's end, to free the thread's trace. The music tests count the program's
// threads before and after a tune, so that thread is started once, before any test counts.

#include <gtest/gtest.h>

namespace {

class GoogleTestWatcherThread : public testing::Environment {
public:
    void SetUp() override { SCOPED_TRACE("the main thread's trace, and with it its watcher thread"); }
};

[[maybe_unused]] testing::Environment* const watcherThread =
    testing::AddGlobalTestEnvironment(new GoogleTestWatcherThread);

}  // namespace
