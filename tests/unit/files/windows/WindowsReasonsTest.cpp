// The reasons a user reads on the command line and in the boxes are Spanish whatever Windows'
// language.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <windows.h>

#include "files/SystemReasons.h"
#include "files/windows/WindowsReasons.h"

TEST(WindowsReasons, TheCodesOfOpeningReadingAndSavingAreSpanish) {
    struct Case { unsigned long code; const char* reason; };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, "No existe el archivo o la carpeta"},
        {ERROR_PATH_NOT_FOUND, "No existe la carpeta de la ruta"},
        {ERROR_ACCESS_DENIED, "Permiso denegado"},
        {ERROR_SHARING_VIOLATION, "El archivo está en uso por otro programa"},
        {ERROR_DISK_FULL, "No queda espacio en el dispositivo"},
        {ERROR_HANDLE_DISK_FULL, "No queda espacio en el dispositivo"},
        {ERROR_WRITE_PROTECT, "El dispositivo está protegido contra escritura"},
        {ERROR_FILENAME_EXCED_RANGE, "El nombre del archivo es demasiado largo"},
        {ERROR_INVALID_NAME, "El nombre del archivo o de la carpeta no es válido"},
    };
    for (const Case& c : cases) EXPECT_EQ(files::windowsReason(c.code), c.reason) << c.code;
    // The C library's errno values of a failed read or write read the same.
    EXPECT_EQ(files::systemReason(ENOSPC), "No queda espacio en el dispositivo");
    EXPECT_EQ(files::systemReason(EACCES), "Permiso denegado");
}

TEST(WindowsReasons, ACodeTheTableDoesNotKnowHasTheSystemsWordsOnOneLine) {
    const std::string reason = files::windowsReason(ERROR_INVALID_FUNCTION);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    EXPECT_NE(reason.back(), '.') << reason;
}
