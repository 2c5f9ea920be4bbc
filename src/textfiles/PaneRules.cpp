#include "textfiles/PaneRules.h"

#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textfiles {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// The first CR or LF at or after `from`, or `size`. Most bytes of a text are neither, so sixteen
// are looked at in one step where the processor allows it.
std::size_t findLineEnd(const char* bytes, std::size_t from, std::size_t size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8(CR);
    const __m128i lf = _mm_set1_epi8(LF);
    for (; from + 16 <= size; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (found != 0) return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
    }
#endif
    while (from < size && bytes[from] != CR && bytes[from] != LF) ++from;
    return from;
}

}  // namespace

void PaneTextStream::add(std::string_view bytes, std::string& text) {
    if (pane_ == Pane::Source)
        addSource(bytes, text);
    else
        addResult(bytes, text);
}

void PaneTextStream::addSource(std::string_view bytes, std::string& text) {
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        if (afterCR_ && data[at] == LF) ++at;  // the second half of a CR LF
        afterCR_ = false;
        const std::size_t lineEnd = findLineEnd(data, at, size);
        if (lineEnd > at) {
            if (lineEndPending_) text += LineBreak;
            lineEndPending_ = false;
            text.append(data + at, lineEnd - at);
        }
        if (lineEnd == size) break;
        // A line end is written only once more text follows it: the one at the very end of the
        // file closes the last line and leaves no empty line after it.
        if (lineEndPending_) text += LineBreak;
        lineEndPending_ = true;
        afterCR_ = data[lineEnd] == CR;
        at = lineEnd + 1;
    }
}

void PaneTextStream::addResult(std::string_view bytes, std::string& text) {
    // The last two bytes wait: they are dropped if they turn out to be the file's final CR LF.
    if (bytes.size() >= LineBreak.size()) {
        text += heldBack_;
        text.append(bytes.substr(0, bytes.size() - LineBreak.size()));
        heldBack_.assign(bytes.substr(bytes.size() - LineBreak.size()));
        return;
    }
    heldBack_ += bytes;
    if (heldBack_.size() > LineBreak.size()) {
        const std::size_t surplus = heldBack_.size() - LineBreak.size();
        text.append(heldBack_, 0, surplus);
        heldBack_.erase(0, surplus);
    }
}

void PaneTextStream::finish(std::string& text) {
    if (pane_ == Pane::Result && heldBack_ != LineBreak) text += heldBack_;
    heldBack_.clear();
    lineEndPending_ = false;
    afterCR_ = false;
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
    if (bytes.ends_with(LineBreak)) bytes.remove_suffix(LineBreak.size());
    return std::string(bytes);
}

std::string fileBytes(std::string_view paneText) { return std::string(paneText) + std::string(LineBreak); }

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

std::string_view notARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "es una carpeta, no un archivo";
    if (S_ISFIFO(mode)) return "es una tubería con nombre, no un archivo";
    if (S_ISSOCK(mode)) return "es un socket, no un archivo";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "es un dispositivo, no un archivo";
    return "no es un archivo normal";
}

}  // namespace textfiles
