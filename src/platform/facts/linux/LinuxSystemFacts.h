#pragma once
// The facts of a Linux computer, read from the files the kernel and the system keep under a root
// folder ("/", or a fixture tree in tests), together with what only the running program knows.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/facts/SystemFacts.h"

namespace facts {

// What the facts take from the running program rather than from files: its user, environment,
// locale and screen, and the kernel's machine type. Tests put fixed values in its place.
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

class LinuxSystemFacts : public SystemFacts {
public:
    LinuxSystemFacts(std::filesystem::path root, const Session& session);

    MachineFacts machine() override;
    MemoryStatus memory() override;
    NumberSeparators separators() override;

    // Where the processor's name is kept on Windows; the only registry value known here.
    static constexpr const char* ProcessorNameKey =
        "HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\Processornamestring";

    // The registry value at `Value` as text: the first processor's model name for the processor's
    // name key, empty text for any other.
    std::string ReadKey(const std::string& Value) const;

private:
    std::string file(const char* relative) const;
    std::optional<Board> board() const;

    std::filesystem::path root_;
    const Session& session_;
};

}  // namespace facts
