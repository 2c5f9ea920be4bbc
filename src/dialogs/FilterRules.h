#pragma once
// The rules of the Open and Save dialogs that need no window: the filter text in its two forms,
// the extension of a file type, and how the chosen path is tidied and completed.
//
// A filter lists file types as pairs separated by "|": a description, then a pattern, as in
// "Texto (*.txt)|*.txt". The dialog form has a NUL in place of every "|" and a NUL at the end.
// Texts are UTF-8; every character the rules look for is ASCII.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cmmDialog {

// The dialog form of a filter: a "|" is appended unless the text already ends in one, then every
// "|" becomes a NUL.
std::string toDialogFilter(std::string_view filter);

// The parts of a dialog-form filter, split at every NUL; the final NUL yields an empty last part.
std::vector<std::string> splitFilter(std::string_view dialogFilter);

struct FileType {
    std::string description;
    std::string pattern;  // one or more patterns separated by ";", as in "*.txt;*.text"
};

// The complete description-and-pattern pairs of a dialog-form filter, in order; a description
// whose pattern is missing is left out.
std::vector<FileType> fileTypes(std::string_view dialogFilter);

// How the dialog lists a file type: its description, followed by its patterns in brackets unless
// the description already ends with them. Several patterns are separated by blanks.
std::string nameFilter(const FileType& type);

// The extension, with its leading dot, that a saved file of type `filterIndex` (counted from 1)
// should carry: its pattern with every "*." removed, or the empty text for a pattern of all files
// ("*.*"). Type n's pattern is part 2n - 1 of the dialog-form filter. Returns nothing when the
// filter lacks the type's pattern or the part after it.
std::optional<std::string> GetFilterExtension(std::string_view dialogFilter, int filterIndex);

// The path as the dialog handed it back, cut at the first NUL. Blanks are part of the name: Linux
// names may begin or end with them, and a name is used exactly as it was chosen.
std::string cleanDialogPath(std::string_view path);

// `path` with `extension` appended, unless it is empty or the path already ends in it in any
// letter case (ASCII letters).
std::string withExtension(std::string_view path, std::string_view extension);

}  // namespace cmmDialog
