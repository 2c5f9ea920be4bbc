/*
 * Turns a DialogRequest into the wide texts and the OPENFILENAMEW record that Windows' common
 * dialogs read, and turns the call's result back into a UTF-8 path or a Spanish failure message.
 * Call dialogTexts first, and keep its DialogTexts alive and unmoved for as long as the record is
 * in use, because the record points into its strings. firstFileType supplies the starting filter
 * index for both.
 */
#include "dialogs/windows/DialogRecord.h"

#include <cderr.h>
#include <cstdio>

#include "dialogs/FilterRules.h"
#include "files/windows/WideNames.h"

namespace cmmDialog {

int firstFileType(const DialogRequest& request) {
    const auto types = static_cast<int>(fileTypes(request.dialogFilter).size());
    // For example, with three file types a filterIndex of 0 or 4 becomes 1, and 2 stays 2.
    return request.filterIndex >= 1 && request.filterIndex <= types ? request.filterIndex : 1;
}

DialogTexts dialogTexts(const DialogRequest& request, int filterIndex) {
    DialogTexts texts;
    // The NUL-separated filter already ends with a NUL; the list ends with a second one.
    texts.filter = files::toWide(request.dialogFilter) + L'\0';
    texts.title = files::toWide(request.title.toStdString());
    texts.initialDir = files::toWide(request.initialDir.toStdString());
    if (request.kind == DialogKind::Save) {
        const std::string extension = GetFilterExtension(request.dialogFilter, filterIndex).value_or("");
        // substr(1) drops the leading dot, since lpstrDefExt takes the extension without it:
        // ".txt" gives "txt".
        if (!extension.empty()) texts.defaultExtension = files::toWide(extension.substr(1));
    }
    // A default name too long for the buffer is left out, and the field starts empty.
    texts.file = files::toWide(request.defaultName.toStdString());
    if (texts.file.size() >= FileBufferSize) texts.file.clear();
    // Padding the string to FileBufferSize gives the dialog room to write the chosen path, and
    // nMaxFile is taken from this size.
    texts.file.resize(FileBufferSize, L'\0');
    return texts;
}

OPENFILENAMEW dialogRecord(DialogKind kind, HWND owner, int filterIndex, DialogTexts& texts) {
    OPENFILENAMEW record{};
    record.lStructSize = sizeof(record);
    record.hwndOwner = owner;
    record.hInstance = ::GetModuleHandleW(nullptr);
    record.lpstrFilter = texts.filter.c_str();
    record.nFilterIndex = static_cast<DWORD>(filterIndex);
    record.lpstrFile = texts.file.data();
    record.nMaxFile = static_cast<DWORD>(texts.file.size());
    record.lpstrInitialDir = texts.initialDir.empty() ? nullptr : texts.initialDir.c_str();
    record.lpstrTitle = texts.title.c_str();
    record.lpstrDefExt = texts.defaultExtension.empty() ? nullptr : texts.defaultExtension.c_str();
    record.Flags = kind == DialogKind::Open
                       ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY
                       : OFN_EXPLORER | OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    return record;
}

DialogOutcome dialogOutcome(bool chosen, DWORD extendedError, const DialogTexts& texts) {
    if (chosen) return {files::toUtf8(std::wstring_view(texts.file.c_str())), {}};
    if (extendedError == 0) return {};
    if (extendedError == FNERR_BUFFERTOOSMALL) return {{}, "El nombre del archivo elegido es demasiado largo."};
    char code[16];
    // The code is printed in hex with at least four digits, so an error of 2 reads as 0x0002.
    std::snprintf(code, sizeof code, "0x%04lX", extendedError);
    return {{}, std::string("No se pudo mostrar el cuadro de diálogo de archivos (error ") + code + ")."};
}

}  // namespace cmmDialog
