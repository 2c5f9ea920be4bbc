// The reasons a user reads in the boxes and on the command line are Spanish whatever the locale.

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "files/SystemReasons.h"

TEST(SystemReasons, TheReasonsOfOpeningReadingAndSavingAreSpanish) {
    std::setlocale(LC_ALL, "C");  // the system's own words would be English here
    struct Case { int error; const char* reason; };
    const Case cases[] = {
        {ENOENT, "No existe el archivo o la carpeta"},
        {EACCES, "Permiso denegado"},
        {EPERM, "Operación no permitida"},
        {EROFS, "El sistema de archivos es de solo lectura"},
        {ENOSPC, "No queda espacio en el dispositivo"},
        {EDQUOT, "Se ha superado la cuota de disco"},
        {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
        {EISDIR, "Es una carpeta"},
        {EIO, "Error de entrada/salida"},
        {EMLINK, "Demasiados enlaces"},
        {EBUSY, "El dispositivo o recurso está ocupado"},
        {EFBIG, "El archivo es demasiado grande"},
        {ELOOP, "Demasiados niveles de enlaces simbólicos"},
    };
    for (const Case& c : cases) EXPECT_EQ(files::systemReason(c.error), c.reason) << std::strerror(c.error);
    // A reason the table does not know is the system's own.
    EXPECT_EQ(files::systemReason(EDOM), std::strerror(EDOM));
}
