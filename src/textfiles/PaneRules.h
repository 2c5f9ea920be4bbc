#pragma once
// The rules that turn a file's bytes into a pane's text and a pane's text into a file, without Qt:
// the window's loads and saves use them, and so does the command line, which streams a file of
// any size through them in blocks.
//
// A file holds a pane's bytes as they are (Windows-1252, no byte-order mark) followed by CR LF.

#include <cstddef>
#include <string>
#include <string_view>

namespace textfiles {

// The most characters a pane holds.
inline constexpr std::size_t PaneLimit = 7000;

// What a load reads at most. Every byte of a file gives at least one character of a pane and only
// the line end at the very end (at most two bytes) is dropped, so a file of this many bytes is
// known to overflow the pane, and its first PaneLimit characters come from these bytes.
inline constexpr std::size_t ReadLimit = PaneLimit + 3;

enum class Pane {
    Source,  // plain text: the file's lines, joined with CR LF
    Result,  // encrypted text, which may hold any code: the file's bytes exactly
};

// The source pane's text of a file: a line ends at CR LF, at a lone CR and at a lone LF, and the
// lines are joined with CR LF, with none after the last line.
std::string sourcePaneText(std::string_view bytes);

// The result pane's text of a file: its bytes, without the one CR LF at the very end.
std::string resultPaneText(std::string_view bytes);

// A line break in a pane's text.
inline constexpr std::string_view LineBreak = "\r\n";
// What ends every file a pane is saved to, after its text; a load drops it again.
inline constexpr std::string_view FileEnd = LineBreak;
// What a save writes: the pane's text followed by FileEnd.
std::string fileBytes(std::string_view paneText);

// Which vector instructions the source pane's line ends are converted with: the widest the
// processor has (AVX-512, AVX2), or a narrower kind where it has that; the tests try each.
enum class LineEndVectors { Widest, Avx2, Plain };

// A pane's text of a file that arrives in blocks of any size: `add` appends to `text` what the
// bytes so far make certain, `finish` what is left at the end of the file. A line end split
// between two blocks (CR at the end of one, LF at the start of the next) is one line end, as in
// a file read whole.
class PaneTextStream {
public:
    explicit PaneTextStream(Pane pane, LineEndVectors vectors = LineEndVectors::Widest)
        : pane_(pane), vectors_(vectors) {}
    void add(std::string_view bytes, std::string& text);
    void finish(std::string& text);

    // The same into a buffer with roomFor(bytes.size()) bytes free at `out`; returns the end of
    // what was written. For streams, where the text never lives in one string.
    static constexpr std::size_t roomFor(std::size_t bytes) { return 2 * bytes + 2 * LineBreak.size() + 16; }
    char* add(std::string_view bytes, char* out);
    char* finish(char* out);

private:
    char* addSource(std::string_view bytes, char* out);
    char* addResult(std::string_view bytes, char* out);

    Pane pane_;
    LineEndVectors vectors_;
    bool lineEndPending_ = false;  // source: a line end seen, written only if more text follows
    bool afterCR_ = false;         // source: the last byte was a CR, so an LF next is its pair
    std::string heldBack_;         // result: the last bytes, which may be the CR LF at the end
};

struct PaneText {
    std::string text;        // at most PaneLimit characters
    bool truncated = false;  // the file held more: tell the user
};

// The text a pane receives from `fileStart`: the whole file, or its first ReadLimit bytes or more.
// An overlong text keeps its first PaneLimit characters; the source pane's is cut one shorter
// rather than split a CR LF.
PaneText toPane(Pane pane, std::string_view fileStart);

enum class Failure { Open, Read, Save };

// "No se pudo abrir el archivo <path>: <reason>" and its kin for reading and saving.
std::string failureMessage(Failure failure, std::string_view path, std::string_view reason);

}  // namespace textfiles
