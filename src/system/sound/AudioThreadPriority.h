#pragma once
// Scheduling for a thread that feeds the sound device, so that the sound goes on without gaps while
// the rest of the program is busy.

namespace sound {

// Asks the system to run the calling thread at the highest priority it may have (real-time
// scheduling, at the top priority or at the highest that the process's limit allows). A refusal
// is harmless: the thread simply keeps its ordinary priority.
void raiseCurrentThreadPriority();

}  // namespace sound
