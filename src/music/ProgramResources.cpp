/*
 * Resolves a resource number to its Qt resource path through a fixed table, then reads that
 * resource's bytes whole. The compiled-in resources are registered once, on the first read, before
 * any path is opened.
 */
#include "music/ProgramResources.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>

// The tune is compiled into this library; a static library's resources are registered by name.
static void registerMusicResources() { Q_INIT_RESOURCE(music); }

namespace music {
namespace {

struct ProgramResource {
    int id;
    std::string_view path;
};

constexpr std::array Resources{
    ProgramResource{TuneResourceId, ":/music/velnora.xm"},
};

}  // namespace

std::string_view programResourcePath(int id) {
    const auto* found = std::ranges::find(Resources, id, &ProgramResource::id);
    // An unknown id gives an empty view, which readProgramResource takes as no such resource.
    return found == Resources.end() ? std::string_view{} : found->path;
}

std::optional<std::vector<std::byte>> readProgramResource(int id) {
    // A function-local static runs the registration exactly once, even when reads come from
    // several threads.
    [[maybe_unused]] static const bool registered = (registerMusicResources(), true);
    const std::string_view path = programResourcePath(id);
    if (path.empty()) return std::nullopt;
    QFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto* begin = reinterpret_cast<const std::byte*>(bytes.constData());
    return std::vector<std::byte>(begin, begin + bytes.size());
}

}  // namespace music
