#pragma once
// What the facts of a computer take from the running program rather than from files: its user,
// environment, locale and screen, and the kernel's machine type. Tests put fixed values in its place.

#include <optional>
#include <string>

#include "system/facts/SystemFacts.h"

namespace facts {

class Session {
public:
    // The locale items of GetInfo: the native names of the user's country and language.
    static constexpr int LOCALE_SNATIVELANGNAME = 4;
    static constexpr int LOCALE_SNATIVECTRYNAME = 8;

    virtual ~Session() = default;
    virtual std::string variable(const char* name) const = 0;  // empty when it is not set
    virtual std::string loginName() const = 0;
    virtual std::string homeFolder() const = 0;
    virtual std::string GetInfo(int lInfo) const = 0;  // empty when the locale has no such item
    virtual std::optional<Screen> primaryScreen() const = 0;
    virtual NumberSeparators separators() const = 0;
    virtual std::string machineType() const = 0;  // "x86_64", "aarch64", ...
};

}  // namespace facts
