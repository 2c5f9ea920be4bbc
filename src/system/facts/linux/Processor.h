#pragma once
// The processor lines of the report, in the forms Windows gives them, from the kernel's
// description of the first processor and the list of online processors under a root folder.

#include <filesystem>
#include <string>

namespace facts::linuxfacts {

struct ProcessorFacts {
    std::string architecture;  // "AMD64", "x86", "ARM64", "ARM", else the machine type
    std::string identifier;    // "Intel64 Family 6 Model 158 Stepping 10, GenuineIntel"
    std::string level;         // the family: "6"
    std::string revision;      // model and stepping in four hex digits: "9e0a"
    std::string count;         // online logical processors: "12"
};

// The first processor's model name: "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz".
std::string processorName(const std::filesystem::path& root);

// `machine` is the kernel's machine type ("x86_64", "i686", "aarch64", ...).
ProcessorFacts readProcessor(const std::filesystem::path& root, const std::string& machine);

}  // namespace facts::linuxfacts
