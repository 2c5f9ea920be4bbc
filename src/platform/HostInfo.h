#pragma once
// A few facts about the computer for the system information box: the operating system's name,
// the kernel release and the available physical memory. Files are read under a root folder, so
// tests can point it at a fixture tree.

#include <QString>
#include <cstdint>

struct HostInfo {
    QString systemName;            // the distribution's pretty name
    QString kernelRelease;         // e.g. "6.1.0-13-amd64"
    std::uint64_t availableKB = 0; // physical memory available to programs

    // Reads the facts of this computer; `root` is "/" except in tests.
    static HostInfo read(const QString& root = QStringLiteral("/"));
};
