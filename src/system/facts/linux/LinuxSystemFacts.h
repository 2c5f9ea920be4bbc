#pragma once
// The facts of a Linux computer, read from the files the kernel and the system keep under a root
// folder ("/", or a fixture tree in tests), together with what only the running program knows.

#include <filesystem>
#include <optional>
#include <string>

#include "system/facts/Session.h"
#include "system/facts/SystemFacts.h"

namespace facts {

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
