/*
 * Turns an errno value into a Spanish reason. A fixed table is searched first, and the C library's
 * strerror text is the fallback for any value the table lacks.
 */
#include "files/SystemReasons.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace files {
namespace {

// One row of the table: an errno value and its Spanish wording. The text points into a string
// literal, so it lives as long as the program.
struct Reason {
    int error;
    std::string_view text;
};

// In the words and form of the system's own Spanish messages, so that a reason from the table and
// one that is not read alike.
constexpr Reason Reasons[] = {
    {ENOENT, "No existe el archivo o la carpeta"},
    {EACCES, "Permiso denegado"},
    {EPERM, "Operación no permitida"},
    {EROFS, "El sistema de archivos es de solo lectura"},
    {ENOSPC, "No queda espacio en el dispositivo"},
    {EDQUOT, "Se ha superado la cuota de disco"},
    {EFBIG, "El archivo es demasiado grande"},
    {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
    {EISDIR, "Es una carpeta"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {ENOTEMPTY, "La carpeta no está vacía"},
    {EEXIST, "El archivo ya existe"},
    {EIO, "Error de entrada/salida"},
    {EMLINK, "Demasiados enlaces"},
    {ELOOP, "Demasiados niveles de enlaces simbólicos"},
    {EBUSY, "El dispositivo o recurso está ocupado"},
    {ETXTBSY, "El archivo está ocupado"},
    {EXDEV, "No se puede enlazar entre sistemas de archivos distintos"},
    {EMFILE, "Demasiados archivos abiertos"},
    {ENFILE, "Demasiados archivos abiertos en el sistema"},
    {EBADF, "El descriptor de archivo no es válido"},
    {EINVAL, "Argumento no válido"},
    {ENXIO, "No existe el dispositivo o la dirección"},
    {ENODEV, "No existe el dispositivo"},
    {EAGAIN, "El recurso no está disponible por el momento"},
    {ENOMEM, "No hay memoria suficiente"},
    {EPIPE, "La tubería está rota"},
    {ESTALE, "El archivo ya no está disponible en el servidor"},
    {EOVERFLOW, "El archivo es demasiado grande para este programa"},
    {ETIMEDOUT, "Se agotó el tiempo de espera"},
    {EOPNOTSUPP, "Operación no admitida"},
    {ENOLCK, "No hay bloqueos disponibles"},
    {EINTR, "Llamada al sistema interrumpida"},
    {ENOSYS, "Función no implementada"},
    {ECONNREFUSED, "Conexión rehusada"},
    {EHOSTDOWN, "El servidor no responde"},
};

}  // namespace

// Scans the table from its first row, so the first matching row wins. For example, ENOSPC gives
// "No queda espacio en el dispositivo" whatever the locale.
std::string systemReason(int error) {
    for (const Reason& reason : Reasons)
        if (reason.error == error) return std::string(reason.text);
    // An unlisted value gets strerror's words, which follow the C library's locale and need not be
    // Spanish. They are copied into the returned string.
    return std::strerror(error);
}

}  // namespace files
