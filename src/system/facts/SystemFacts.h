#pragma once
// What the About window's report and memory panel tell about this computer, and the interface
// they ask it through. Texts are UTF-8, as the system gives them; the window turns them into the
// code page. Plain C++, no Qt, so that the report is built and tested without a display.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace facts {

enum class DriveKind { Removable, Fixed, Network, RamDisk, CdRom };

struct Drive {
    std::string root;  // the folder the drive is reached at: "/", "/media/usb", ...
    DriveKind kind = DriveKind::Fixed;
};

struct Board {
    std::string manufacturer;
    std::string product;
};

struct Screen {
    int width = 0;  // device pixels
    int height = 0;
    int bitsPerPixel = 0;
    int planes = 1;
};

// The user's regional separators in numbers.
struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";
};

// Each text is empty when its source is missing or unreadable.
struct MachineFacts {
    std::string computerName;
    std::string userName;
    std::string userDomain;
    std::string country;      // the native name of the user's country
    std::string language;     // the native name of the user's language
    std::string systemDrive;  // the root folder of the system's drive
    std::vector<Drive> drives;  // each once, in the system's order
    std::optional<int> mouseButtons;
    std::optional<Screen> screen;
    std::string platform;  // the kernel's name
    std::string systemName;
    std::string systemVersion;
    std::string systemBuild;
    std::string directXVersion;  // the DirectX release's name ("9.0c", "12.0"); none off Windows
    std::string kernelRelease;
    std::optional<Board> board;
    std::string processorName;
    std::string processorArchitecture;
    std::string processorIdentifier;
    std::string processorLevel;
    std::string processorRevision;
    std::string processorCount;
    // The power bytes as Windows sets them: AC 0 off, 1 on, 255 unknown; the battery's level
    // (1 high, 0 middle, 2 low, 4 critical) plus 8 while charging, 128 with no battery, 255
    // unknown. Zero, like a record the system did not fill, until they are read.
    std::uint8_t acLineStatus = 0;
    std::uint8_t batteryFlag = 0;
    std::string systemRoot;
    std::string windowsFolder;
    std::string programFiles;
    std::string userProfile;
    std::string temp;
    std::string tmp;
    std::string path;
};

struct MemoryStatus {
    std::uint64_t totalBytes = 0;  // 0 when it could not be read
    std::uint64_t availableBytes = 0;
    std::uint64_t millisecondsSinceBoot = 0;  // suspend included; never wraps
};

class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    virtual MachineFacts machine() = 0;
    virtual MemoryStatus memory() = 0;
    virtual NumberSeparators separators() = 0;
};

}  // namespace facts
