#include <utility>

#include "about/FactsReading.h"
#include "threads/ApplicationObjects.h"

namespace about {
namespace {

// The owner of the thread that reads the machine's facts.
struct FactsThread;

}  // namespace

void readFacts(FactsCall call) { threads::postToApplicationThread<FactsThread>(std::move(call)); }

}  // namespace about
