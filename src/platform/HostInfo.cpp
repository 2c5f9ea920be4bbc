/*
 * Reads the system's name, kernel release and available memory from files under a given root; an
 * unreadable or malformed source leaves its field empty or zero rather than failing.
 */
#include "HostInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Reads at most 64 KiB, which is plenty for these files; a file that cannot be opened gives an
    // empty array.
    return file.read(64 * 1024);
}

// PRETTY_NAME="Debian GNU/Linux 12 (bookworm)" from os-release, quotes removed.
QString prettyName(const QByteArray& osRelease) {
    for (const QByteArray& line : osRelease.split('\n')) {
        if (!line.startsWith("PRETTY_NAME=")) continue;
        QString value = QString::fromUtf8(line.mid(12)).trimmed();
        // Strips one matching pair of quotes, so "Debian 12" in double quotes gives Debian 12; an
        // unmatched quote stays.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

std::uint64_t memAvailableKB(const QByteArray& meminfo) {
    static const QRegularExpression pattern(QStringLiteral("^MemAvailable:\\s+(\\d+) kB"),
                                            QRegularExpression::MultilineOption);
    // MultilineOption lets ^ match at each line's start; without a MemAvailable line the result is
    // 0.
    const auto match = pattern.match(QString::fromLatin1(meminfo));
    return match.hasMatch() ? match.captured(1).toULongLong() : 0;
}

}  // namespace

HostInfo HostInfo::read(const QString& root) {
    const QDir base(root);
    HostInfo info;
    QByteArray osRelease = readSmallFile(base.filePath(QStringLiteral("etc/os-release")));
    // Falls back to usr/lib/os-release when etc/os-release is missing or empty.
    if (osRelease.isEmpty()) osRelease = readSmallFile(base.filePath(QStringLiteral("usr/lib/os-release")));
    info.systemName = prettyName(osRelease);
    info.kernelRelease =
        QString::fromUtf8(readSmallFile(base.filePath(QStringLiteral("proc/sys/kernel/osrelease")))).trimmed();
    info.availableKB = memAvailableKB(readSmallFile(base.filePath(QStringLiteral("proc/meminfo"))));
    return info;
}
