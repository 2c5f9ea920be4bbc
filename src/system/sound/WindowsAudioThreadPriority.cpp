#include "system/sound/AudioThreadPriority.h"

#include <windows.h>

namespace sound {

// Time-critical is the highest priority a thread of an ordinary process may have; a refusal leaves
// the thread as it was.
void raiseCurrentThreadPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL); }

}  // namespace sound
