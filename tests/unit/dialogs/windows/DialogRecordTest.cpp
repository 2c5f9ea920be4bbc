#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cderr.h>
#include <string>
#include <windows.h>
#include <commdlg.h>

#include "dialogs/FilterRules.h"
#include "dialogs/SystemFileDialog.h"
#include "dialogs/windows/DialogRecord.h"

using namespace cmmDialog;
using namespace std::string_literals;

namespace {

DialogRequest request(DialogKind kind, const std::string& filter, int filterIndex,
                      const QString& initialDir = {}, const QString& defaultName = {}) {
    return {kind, nullptr, toDialogFilter(filter), QStringLiteral("Guardar Texto Original como..."),
            initialDir, defaultName, filterIndex, nullptr};
}

// A text the record points to, up to its NUL (empty for none).
std::wstring text(const wchar_t* field) { return field ? field : L""; }

}  // namespace

// The flags the File menu's dialogs have: Open takes only existing files; Save asks before it
// creates a file or replaces one; neither shows the read-only box.
TEST(DialogRecord, OpenAndSaveRecordsAsTheDialogsNeedThem) {
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    struct Case { DialogKind kind; DWORD flags; const wchar_t* defaultExtension; };
    const Case cases[] = {
        {DialogKind::Open, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, nullptr},
        {DialogKind::Save, OFN_EXPLORER | OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const DialogRequest asked = request(c.kind, "Texto (*.txt)|*.txt", 1, QStringLiteral("C:\\Datos"));
        DialogTexts texts = dialogTexts(asked, firstFileType(asked));
        const OPENFILENAMEW record = dialogRecord(c.kind, owner, firstFileType(asked), texts);
        EXPECT_EQ(record.lStructSize, sizeof(OPENFILENAMEW));
        EXPECT_EQ(record.hwndOwner, owner);
        EXPECT_EQ(record.Flags, c.flags);
        EXPECT_EQ(record.nFilterIndex, 1u);
        EXPECT_EQ(text(record.lpstrTitle), L"Guardar Texto Original como...");
        EXPECT_EQ(text(record.lpstrInitialDir), L"C:\\Datos");
        EXPECT_EQ(text(record.lpstrDefExt), text(c.defaultExtension));
        // The whole list, up to its second NUL in a row.
        EXPECT_EQ(std::wstring(record.lpstrFilter, 21), L"Texto (*.txt)\0*.txt\0\0"s);
        EXPECT_EQ(record.lpstrFile, texts.file.data());
        EXPECT_EQ(record.nMaxFile, 32768u);
        EXPECT_EQ(text(record.lpstrFile), L"");
        EXPECT_EQ(record.lpstrCustomFilter, nullptr);
        EXPECT_EQ(record.lpfnHook, nullptr);
    }
}

TEST(DialogRecord, NamesFoldersAndTypesFromTheRequest) {
    struct Case {
        std::string filter; int filterIndex; QString initialDir, defaultName;
        DWORD selected; const wchar_t* initialDirField; std::wstring file; const wchar_t* defaultExtension;
    };
    const Case cases[] = {
        // no folder: the system's choice; a final "|" or none gives the same list
        {"Texto (*.txt)|*.txt|", 1, {}, QStringLiteral(".txt"), 1, nullptr, L".txt", L"txt"},
        // a type that the filter lacks selects the first
        {"Texto (*.txt)|*.txt", 0, QStringLiteral("C:\\ñandú €"), {}, 1, L"C:\\ñandú €", L"", L"txt"},
        {"Texto (*.txt)|*.txt", 5, {}, {}, 1, nullptr, L"", L"txt"},
        {"Texto|*.txt|Todos|*.*", 2, {}, QStringLiteral("notas ñ.txt"), 2, nullptr, L"notas ñ.txt", nullptr},
        // a default name longer than any path is left out
        {"Texto (*.txt)|*.txt", 1, {}, QString(40000, u'n'), 1, nullptr, L"", L"txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter + " " + std::to_string(c.filterIndex));
        const DialogRequest asked = request(DialogKind::Save, c.filter, c.filterIndex, c.initialDir, c.defaultName);
        DialogTexts texts = dialogTexts(asked, firstFileType(asked));
        const OPENFILENAMEW record = dialogRecord(DialogKind::Save, nullptr, firstFileType(asked), texts);
        EXPECT_EQ(record.nFilterIndex, c.selected);
        EXPECT_EQ(text(record.lpstrInitialDir), text(c.initialDirField));
        EXPECT_EQ(text(record.lpstrFile), c.file);
        EXPECT_EQ(texts.file.size(), FileBufferSize);
        EXPECT_EQ(text(record.lpstrDefExt), text(c.defaultExtension));
    }
    const DialogRequest twoTypes = request(DialogKind::Save, "Texto|*.txt|Todos|*.*", 1);
    EXPECT_EQ(dialogTexts(twoTypes, 1).filter, L"Texto\0*.txt\0Todos\0*.*\0\0"s);
}

// What the dialog wrote is read up to its NUL, whatever the buffer holds after it.
TEST(DialogOutcome, AChosenNameCancelAndFailures) {
    DialogTexts texts = dialogTexts(request(DialogKind::Open, "Texto|*.txt", 1, {}, QStringLiteral("un nombre largo.txt")), 1);
    const std::wstring chosen = L"C:\\Users\\ana\\canción €.txt";
    std::copy(chosen.begin(), chosen.end(), texts.file.begin());
    texts.file[chosen.size()] = L'\0';
    struct Case { bool chosen; DWORD error; std::string path, failure; };
    const Case cases[] = {
        {true, 0, "C:\\Users\\ana\\canci\xC3\xB3n \xE2\x82\xAC.txt", ""},
        {false, 0, "", ""},  // cancelled
        {false, FNERR_BUFFERTOOSMALL, "", "El nombre del archivo elegido es demasiado largo."},
        {false, CDERR_MEMALLOCFAILURE, "", "No se pudo mostrar el cuadro de di\xC3\xA1logo de archivos (error 0x0009)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const DialogOutcome outcome = dialogOutcome(c.chosen, c.error, texts);
        EXPECT_EQ(outcome.path, c.path);
        EXPECT_EQ(outcome.failure, c.failure);
    }
}
