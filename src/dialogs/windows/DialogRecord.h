#pragma once
// The record that Windows' Open and Save dialogs (GetOpenFileNameW, GetSaveFileNameW) take, made
// from a request, and what the dialog's answer means: kept apart from the modal call itself so
// that both can be checked without a dialog on the screen.

#include <windows.h>
#include <commdlg.h>
#include <cstddef>
#include <string>

#include "dialogs/SystemFileDialog.h"

namespace cmmDialog {

// Room for the longest path Windows takes (32,767 characters) and its NUL: a long name is never
// refused for want of room.
inline constexpr std::size_t FileBufferSize = 32768;

// The texts the record points into; they must outlive it.
struct DialogTexts {
    std::wstring filter;            // descriptions and patterns, each ended by a NUL, then one more NUL
    std::wstring title;
    std::wstring initialDir;        // empty: the system's choice
    std::wstring defaultExtension;  // without its dot; empty: none
    std::wstring file;              // FileBufferSize characters: the initial name, then the chosen path
};

// `filterIndex` is the file type selected at first (from 1).
DialogTexts dialogTexts(const DialogRequest& request, int filterIndex);

// The file type a request selects at first: its own, or the first when the filter has no such type.
int firstFileType(const DialogRequest& request);

// The Open dialog takes only existing files; the Save dialog asks before it creates a file or
// replaces one, about the name completed with the default extension; neither shows the read-only
// box.
OPENFILENAMEW dialogRecord(DialogKind kind, HWND owner, int filterIndex, DialogTexts& texts);

struct DialogOutcome {
    std::string path;     // the chosen path in UTF-8; empty when none was chosen
    std::string failure;  // why the dialog failed, in Spanish; empty when it did not fail
};

// What the dialog's call gave: `chosen` its result, `extendedError` CommDlgExtendedError() after it
// (0 when the user cancelled).
DialogOutcome dialogOutcome(bool chosen, DWORD extendedError, const DialogTexts& texts);

}  // namespace cmmDialog
