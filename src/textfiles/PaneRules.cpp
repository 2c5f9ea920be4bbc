#include "textfiles/PaneRules.h"

#include <algorithm>
#include <cstdint>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textfiles {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

bool isLineEnd(char c) { return c == CR || c == LF; }

char* writeLineBreak(char* out) {
    out[0] = CR;
    out[1] = LF;
    return out + 2;
}

// Copies bytes from `in + at` up to the first CR or LF (or `size`) and moves `at` there. Most bytes
// of a text are neither, so sixteen are copied and looked at in one step where the processor
// allows it; a step may write up to sixteen bytes past the end of what it copies.
char* copyLine(const char* in, std::size_t& at, std::size_t size, char* out) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8(CR);
    const __m128i lf = _mm_set1_epi8(LF);
    while (at + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (found != 0) {
            const auto copied = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
            at += copied;
            return out + copied;
        }
        at += 16;
        out += 16;
    }
#endif
    while (at < size && !isLineEnd(in[at])) *out++ = in[at++];
    return out;
}

#if defined(__x86_64__) && defined(__GNUC__)
struct LineEndMasks {
    std::uint64_t lf;  // one bit per byte of a chunk: an LF
    std::uint64_t cr;  // a CR
};

// Where vectors allow, line ends are converted a chunk of `Width` bytes at a time. A chunk is copied
// whole, then again from its lone LF on (if it has one), one place further, behind a CR; a chunk
// with more lone LFs does the same for each, and CR LF pairs stay as they are, so the usual chunk
// costs no branch. Returns where it stopped: before the first chunk with a lone CR, or where fewer
// than two chunks and a byte are left (the chunk after each is read too, and its first byte tells
// whether the last CR is half of a pair). From `from` on, every line end is written at once, as a
// CR LF (a CR whose LF follows is written alone, the LF as itself). A step may write up to two
// chunks and two bytes past what it needs, which the next step overwrites. `masks` finds a chunk's
// line ends, `copy` copies a chunk.
template <std::size_t Width, typename Masks, typename Copy>
char* expandChunks(const char* in, std::size_t& from, std::size_t size, char* out, Masks masks, Copy copy) {
    std::size_t at = from;       // a copy that the writes through `out` cannot touch
    std::uint64_t crBefore = 0;  // the byte before the chunk was a CR (of a pair)
    for (; at + 2 * Width + 1 <= size; at += Width) {
        const LineEndMasks found = masks(in + at);
        const std::uint64_t lfAfter =
            (found.lf >> 1) | (static_cast<std::uint64_t>(in[at + Width] == LF) << (Width - 1));
        if ((found.cr & ~lfAfter) != 0) break;
        std::uint64_t lone = found.lf & ~((found.cr << 1) | crBefore);
        crBefore = found.cr >> (Width - 1);
        copy(out, in + at);
        unsigned added = 0;
        do {
            // Without a lone LF, the second copy and the CR land past the chunk.
            const unsigned p = lone != 0 ? static_cast<unsigned>(__builtin_ctzll(lone)) : unsigned{Width};
            copy(out + p + added + 1, in + at + p);
            out[p + added] = CR;
            added += lone != 0 ? 1 : 0;
            lone &= lone - 1;
        } while (lone != 0);
        out += Width + added;
    }
    from = at;
    return out;
}

#define VELNORA_AVX2 "avx2,bmi"
#define VELNORA_AVX512 "avx512f,avx512bw,bmi"

[[gnu::target(VELNORA_AVX2), gnu::flatten]] char* expandChunksAvx2(const char* in, std::size_t& from,
                                                                   std::size_t size, char* out) {
    return expandChunks<32>(
        in, from, size, out,
        [](const char* chunk) __attribute__((target(VELNORA_AVX2))) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk));
            return LineEndMasks{
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(LF)))),
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(CR))))};
        },
        [](char* to, const char* chunk) __attribute__((target(VELNORA_AVX2))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk)));
        });
}

[[gnu::target(VELNORA_AVX512), gnu::flatten]] char* expandChunksAvx512(const char* in, std::size_t& from,
                                                                       std::size_t size, char* out) {
    return expandChunks<64>(
        in, from, size, out,
        [](const char* chunk) __attribute__((target(VELNORA_AVX512))) {
            const __m512i bytes = _mm512_loadu_si512(chunk);
            return LineEndMasks{_mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(LF)),
                                _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(CR))};
        },
        [](char* to, const char* chunk) __attribute__((target(VELNORA_AVX512))) {
            _mm512_storeu_si512(to, _mm512_loadu_si512(chunk));
        });
}

// The expander for the vectors asked for (the widest the processor has, or a narrower kind), or
// none.
using ChunkExpander = char* (*)(const char*, std::size_t&, std::size_t, char*);

ChunkExpander chunkExpander(LineEndVectors vectors) {
    static const bool avx512 = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi");
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    switch (vectors) {
    case LineEndVectors::Widest:
        if (avx512) return &expandChunksAvx512;
        [[fallthrough]];
    case LineEndVectors::Avx2:
        if (avx2) return &expandChunksAvx2;
        [[fallthrough]];
    case LineEndVectors::Plain:
        break;
    }
    return nullptr;
}
#endif

}  // namespace

void PaneTextStream::add(std::string_view bytes, std::string& text) {
    const std::size_t start = text.size();
    text.resize(start + roomFor(bytes.size()));
    text.resize(static_cast<std::size_t>(add(bytes, text.data() + start) - text.data()));
}

void PaneTextStream::finish(std::string& text) {
    const std::size_t start = text.size();
    text.resize(start + roomFor(0));
    text.resize(static_cast<std::size_t>(finish(text.data() + start) - text.data()));
}

char* PaneTextStream::add(std::string_view bytes, char* out) {
    return pane_ == Pane::Source ? addSource(bytes, out) : addResult(bytes, out);
}

char* PaneTextStream::addSource(std::string_view bytes, char* out) {
    const char* in = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        if (afterCR_ && in[at] == LF) {  // the second half of a CR LF
            afterCR_ = false;
            ++at;
            continue;
        }
        afterCR_ = false;
#if defined(__x86_64__) && defined(__GNUC__)
        if (const ChunkExpander expand = chunkExpander(vectors_); expand && at + 129 <= size) {
            // More text follows, so a line end that waits is written; the chunks write theirs at
            // once, and the last one is taken back to wait again.
            if (lineEndPending_) out = writeLineBreak(out);
            lineEndPending_ = false;
            const std::size_t from = at;
            out = expand(in, at, size, out);
            if (at > from && isLineEnd(in[at - 1])) {
                lineEndPending_ = true;
                afterCR_ = in[at - 1] == CR;  // its LF is the next byte
                out -= afterCR_ ? 1 : 2;
            }
            if (at > from) continue;
        }
#endif
        if (!isLineEnd(in[at])) {
            if (lineEndPending_) out = writeLineBreak(out);
            lineEndPending_ = false;
            out = copyLine(in, at, size, out);
            if (at == size) break;
        }
        // A line end is written only once more text follows it: the one at the very end of the
        // file closes the last line and leaves no empty line after it.
        if (lineEndPending_) out = writeLineBreak(out);
        lineEndPending_ = true;
        afterCR_ = in[at] == CR;
        ++at;
    }
    return out;
}

char* PaneTextStream::addResult(std::string_view bytes, char* out) {
    // The last two bytes wait: they are dropped if they turn out to be the file's final CR LF.
    const std::size_t held = heldBack_.size();
    const std::size_t total = held + bytes.size();
    const std::size_t released = total > FileEnd.size() ? total - FileEnd.size() : 0;
    const std::size_t fromHeld = std::min(released, held);
    out = std::copy_n(heldBack_.data(), fromHeld, out);
    out = std::copy_n(bytes.data(), released - fromHeld, out);
    heldBack_.erase(0, fromHeld);
    heldBack_.append(bytes.substr(released - fromHeld));
    return out;
}

char* PaneTextStream::finish(char* out) {
    if (pane_ == Pane::Result && heldBack_ != FileEnd) out = std::copy(heldBack_.begin(), heldBack_.end(), out);
    heldBack_.clear();
    lineEndPending_ = false;
    afterCR_ = false;
    return out;
}

std::string sourcePaneText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    PaneTextStream stream(Pane::Source);
    stream.add(bytes, text);
    stream.finish(text);
    return text;
}

std::string resultPaneText(std::string_view bytes) {
    if (bytes.ends_with(FileEnd)) bytes.remove_suffix(FileEnd.size());
    return std::string(bytes);
}

std::string fileBytes(std::string_view paneText) { return std::string(paneText) + std::string(FileEnd); }

PaneText toPane(Pane pane, std::string_view fileStart) {
    PaneText result{pane == Pane::Source ? sourcePaneText(fileStart) : resultPaneText(fileStart)};
    if (result.text.size() <= PaneLimit) return result;
    std::size_t kept = PaneLimit;
    // Every CR of the source pane's text is the first half of a line break.
    if (pane == Pane::Source && result.text[kept - 1] == CR) --kept;
    result.text.resize(kept);
    result.truncated = true;
    return result;
}

std::string failureMessage(Failure failure, std::string_view path, std::string_view reason) {
    const std::string_view start = failure == Failure::Open   ? "No se pudo abrir el archivo "
                                   : failure == Failure::Read ? "No se pudo leer el archivo "
                                                              : "No se pudo guardar el archivo ";
    std::string message(start);
    message.append(path).append(": ").append(reason);
    return message;
}

}  // namespace textfiles
