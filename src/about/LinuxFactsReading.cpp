/*
 * Runs the call at once on the caller's thread, before returning.
 */
#include "about/FactsReading.h"

namespace about {

void readFacts(FactsCall call) { call(); }

}  // namespace about
