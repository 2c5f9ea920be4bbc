#include <memory>

#include "system/facts/windows/WindowsSystemFacts.h"
#include "system/session/ThisComputer.h"

namespace session {

// Windows tells its facts through its own calls: the program's session adds nothing to them.
facts::SystemFacts& thisComputer() {
    static const std::unique_ptr<facts::SystemFacts> facts = facts::thisWindowsComputer();
    return *facts;
}

}  // namespace session
