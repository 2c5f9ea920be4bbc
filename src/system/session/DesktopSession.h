#pragma once
// What the system facts take from this running program: its user and environment, the user's
// locale through Qt, and the primary screen of the desktop.

#include <optional>
#include <string>

#include "system/facts/Session.h"
#include "system/facts/SystemFacts.h"

namespace session {

class DesktopSession : public facts::Session {
public:
    std::string variable(const char* name) const override;
    std::string loginName() const override;
    std::string homeFolder() const override;
    std::string GetInfo(int lInfo) const override;
    std::optional<facts::Screen> primaryScreen() const override;
    facts::NumberSeparators separators() const override;
    std::string machineType() const override;
};

}  // namespace session
