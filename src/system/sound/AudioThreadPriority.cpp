#include "system/sound/AudioThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace sound {
namespace {

bool useRealTimePriority(int priority) {
    sched_param param{};
    param.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

}  // namespace

void raiseCurrentThreadPriority() {
    const int highest = sched_get_priority_max(SCHED_FIFO);
    if (useRealTimePriority(highest)) return;
    // An ordinary user may still be granted real-time priorities up to a limit of the process.
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur > 0 && limit.rlim_cur < rlim_t(highest))
        useRealTimePriority(static_cast<int>(limit.rlim_cur));
}

}  // namespace sound
