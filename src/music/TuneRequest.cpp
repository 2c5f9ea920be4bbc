#include "music/TuneRequest.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <charconv>
#include <cstddef>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "codepage/CodePage.h"
#include "music/ProgramResources.h"

namespace music {
namespace {

using Bytes = std::vector<std::byte>;

// A resource source below 65536 is a resource number; anything else is the address of its name.
constexpr bool isResourceNumber(std::uintptr_t source) { return (source >> 16) == 0; }

// A resource name "#<digits>" stands for that number; the program has no resources under other names.
std::optional<int> resourceNumberOfName(std::string_view name) {
    int number = 0;
    if (name.size() < 2 || name.front() != '#') return std::nullopt;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return number;
}

std::optional<Bytes> readResource(std::uintptr_t source, std::uintptr_t moduleHandle) {
    // Only the program's own resources exist here: no other module can be searched.
    if (moduleHandle != 0) return std::nullopt;
    if (isResourceNumber(source)) return readProgramResource(static_cast<int>(source));
    const std::optional<int> number = resourceNumberOfName(reinterpret_cast<const char*>(source));
    return number ? readProgramResource(*number) : std::nullopt;
}

// The name is in the program's code page; the file system gets it in its own encoding.
QString fileNameOf(const char* name) {
    QString path;
    for (const char* c = name; *c != '\0'; ++c) path += QChar(codepage::toUnicode(static_cast<unsigned char>(*c)));
    return path;
}

std::optional<Bytes> readFile(const char* name) {
    QFile file(fileNameOf(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto* begin = reinterpret_cast<const std::byte*>(bytes.constData());
    return Bytes(begin, begin + bytes.size());
}

PlayOptions optionsOf(std::uint32_t flags) {
    return {.playOnce = (flags & TunePlayOnce) != 0, .startPaused = (flags & TuneStartPaused) != 0};
}

bool start(TunePlayer& player, std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) {
    const PlayOptions options = optionsOf(flags);
    if (flags & TuneFromMemory)
        return player.play({reinterpret_cast<const std::byte*>(source), static_cast<std::size_t>(param)}, options);
    const std::optional<Bytes> module = (flags & TuneFromFile)
                                            ? readFile(reinterpret_cast<const char*>(source))
                                            : readResource(source, param);
    return module && player.play(*module, options);
}

}  // namespace

std::uint32_t playTune(TunePlayer& player, std::uintptr_t source, std::uintptr_t param, std::uint32_t flags) {
    player.stop();
    if (source == 0) return 0;
    try {
        return start(player, source, param, flags) ? 1 : 0;
    } catch (const std::bad_alloc&) {  // a file too large to read
        return 0;
    }
}

}  // namespace music
