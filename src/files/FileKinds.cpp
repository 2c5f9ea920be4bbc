/*
 * Maps an st_mode to a Spanish reason why it is not a regular file, checking each listed kind in
 * turn, with a general reason for any other kind.
 */
#include "files/FileKinds.h"

#include <sys/stat.h>

namespace files {

std::string_view notARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "es una carpeta, no un archivo";
    if (S_ISFIFO(mode)) return "es una tubería con nombre, no un archivo";
    if (S_ISSOCK(mode)) return "es un socket, no un archivo";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "es un dispositivo, no un archivo";
    return "no es un archivo normal";
}

}  // namespace files
