#include "music/TuneRenderer.h"

#include <xmp.h>

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "system/sound/SoundOutput.h"

namespace music {
namespace {

constexpr std::string_view XmSignature = "Extended Module: ";

}  // namespace

// libxmp's player context; freeing it releases the module and everything the player took.
struct TuneRenderer::Context {
    xmp_context xmp = xmp_create_context();
    bool loaded = false;
    bool started = false;

    ~Context() {
        if (started) xmp_end_player(xmp);
        if (loaded) xmp_release_module(xmp);
        if (xmp != nullptr) xmp_free_context(xmp);
    }
};

bool looksLikeXm(std::span<const std::byte> module) {
    return module.size() >= XmSignature.size()
           && std::equal(XmSignature.begin(), XmSignature.end(), module.begin(),
                         [](char expected, std::byte found) { return std::byte(expected) == found; });
}

std::unique_ptr<TuneRenderer> TuneRenderer::load(std::span<const std::byte> module, bool playOnce) {
    // libxmp would take many other module formats as well; the player plays XM modules only.
    if (!looksLikeXm(module) || module.size() > LONG_MAX) return nullptr;
    auto context = std::make_unique<Context>();
    if (context->xmp == nullptr) return nullptr;
    context->loaded = xmp_load_module_from_memory(context->xmp, module.data(), static_cast<long>(module.size())) == 0;
    if (!context->loaded) return nullptr;
    // Flags 0: signed 16-bit stereo, the output format.
    context->started = xmp_start_player(context->xmp, sound::SampleRate, 0) == 0;
    if (!context->started) return nullptr;
    return std::unique_ptr<TuneRenderer>(new TuneRenderer(std::move(context), playOnce));
}

TuneRenderer::TuneRenderer(std::unique_ptr<Context> context, bool playOnce)
    : context_(std::move(context)), playOnce_(playOnce) {}

TuneRenderer::~TuneRenderer() = default;

bool TuneRenderer::render(std::span<std::byte> sound) {
    // libxmp counts passes through the order list: with a limit of 1 it ends after the first,
    // with 0 it loops for ever.
    const int passes = playOnce_ ? 1 : 0;
    return xmp_play_buffer(context_->xmp, sound.data(), static_cast<int>(sound.size()), passes) == 0;
}

}  // namespace music
