/*
 * Gathers the facts of the running Windows machine for the About window, asking the system afresh
 * on every call and keeping no state between calls. machine() fills one MachineFacts from
 * environment variables, the locale's native names, the drive list, the desktop, the running
 * version, two registry values, the baseboard and the power status. A field whose source yields
 * nothing stays empty or at its default. memory() and separators() hand straight through to their
 * helpers.
 */
#include "system/facts/windows/WindowsSystemFacts.h"

#include <string>

#include "system/facts/windows/Baseboard.h"
#include "system/facts/windows/Desktop.h"
#include "system/facts/windows/Drives.h"
#include "system/facts/windows/Environment.h"
#include "system/facts/windows/LocaleTexts.h"
#include "system/facts/windows/PowerAndMemory.h"
#include "system/facts/windows/Registry.h"
#include "system/facts/windows/RunningVersion.h"
#include "system/facts/windows/VersionNames.h"

namespace facts {

using namespace windowsfacts;

MachineFacts WindowsSystemFacts::machine() {
    MachineFacts facts;
    facts.computerName = environmentVariable("ComputerName");
    facts.userName = environmentVariable("UserName");
    facts.userDomain = environmentVariable("UserDomain");
    facts.country = nativeCountryName();
    facts.language = nativeLanguageName();
    const std::string systemDrive = environmentVariable("SystemDrive");
    // A present drive such as "C:" becomes its root "C:\"; an unset variable stays empty rather
    // than becoming a lone backslash.
    facts.systemDrive = systemDrive.empty() ? "" : systemDrive + "\\";
    facts.drives = logicalDrives();
    facts.mouseButtons = mouseButtons();
    facts.screen = screen();
    facts.platform = environmentVariable("OS");
    // Without a running version, the four version fields keep their defaults.
    if (const auto running = runningVersion()) {
        const WindowsVersion version = decodeVersion(getVersionValue(*running));
        facts.systemName = windowsName(version.text);
        facts.systemVersion = version.text;
        facts.systemBuild = version.build;
        // Text and build are joined by a dot: text "10.0" and build "19045" give "10.0.19045".
        facts.kernelRelease = version.text + "." + version.build;
    }
    facts.directXVersion =
        directXRelease(machineRegistryText(L"SOFTWARE\\Microsoft\\DirectX", L"Version").value_or(""));
    facts.board = baseboard();
    facts.processorName =
        machineRegistryText(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", L"ProcessorNameString").value_or("");
    facts.processorArchitecture = environmentVariable("PROCESSOR_ARCHITECTURE");
    facts.processorIdentifier = environmentVariable("PROCESSOR_IDENTIFIER");
    facts.processorLevel = environmentVariable("PROCESSOR_LEVEL");
    facts.processorRevision = environmentVariable("PROCESSOR_REVISION");
    facts.processorCount = environmentVariable("NUMBER_OF_PROCESSORS");
    // Read once, so the line status and the battery flag come from the same reading.
    const PowerBytes power = powerBytes();
    facts.acLineStatus = power.acLineStatus;
    facts.batteryFlag = power.batteryFlag;
    facts.systemRoot = environmentVariable("SystemRoot");
    facts.windowsFolder = environmentVariable("windir");
    facts.programFiles = environmentVariable("ProgramFiles");
    facts.userProfile = environmentVariable("USERPROFILE");
    facts.temp = environmentVariable("TEMP");
    facts.tmp = environmentVariable("TMP");
    facts.path = environmentVariable("PATH");
    return facts;
}

MemoryStatus WindowsSystemFacts::memory() { return memoryStatus(); }

NumberSeparators WindowsSystemFacts::separators() { return numberSeparators(); }

// A fresh object on every call, owned by the caller.
std::unique_ptr<SystemFacts> thisWindowsComputer() { return std::make_unique<WindowsSystemFacts>(); }

}  // namespace facts
