#pragma once
// Where the About window reads this computer's facts for its report, and its way back: the window
// hands a call that reads them and posts the report back to itself.

#include <functional>

namespace about {

using FactsCall = std::function<void()>;

// On Windows, a thread of its own, one call at a time in order: the motherboard is asked of WMI,
// which can take seconds on a busy machine, and the windows must not wait for it. Elsewhere the
// call runs at once on the windows' thread: the facts are files read at once, and the screen among
// them is asked of Qt, which answers only there.
void readFacts(FactsCall call);

}  // namespace about
