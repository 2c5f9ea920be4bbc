/*
 * Gives Spanish reasons for errno values and Windows error codes. Two tables are searched, and
 * unlisted codes fall back to strerror, or to the system's FormatMessageW text trimmed and
 * converted to UTF-8.
 */
#include "files/SystemReasons.h"
#include "files/windows/WindowsReasons.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <windows.h>

#include "files/windows/WideNames.h"

namespace files {
namespace {

// Templated on the code type because errno values are int while GetLastError codes are DWORD, so
// both tables share one row layout and lookup.
template <typename Code>
struct Reason {
    Code code;
    std::string_view text;
};

// The errno values that the C library gives for a failed read or write, in the words of the
// Linux build's table.
constexpr Reason<int> ErrnoReasons[] = {
    {ENOENT, "No existe el archivo o la carpeta"},
    {EACCES, "Permiso denegado"},
    {EPERM, "Operación no permitida"},
    {EROFS, "El sistema de archivos es de solo lectura"},
    {ENOSPC, "No queda espacio en el dispositivo"},
    {EFBIG, "El archivo es demasiado grande"},
    {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
    {EISDIR, "Es una carpeta"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {EEXIST, "El archivo ya existe"},
    {EIO, "Error de entrada/salida"},
    {EBUSY, "El dispositivo o recurso está ocupado"},
    {EXDEV, "No se puede enlazar entre sistemas de archivos distintos"},
    {EMFILE, "Demasiados archivos abiertos"},
    {EBADF, "El descriptor de archivo no es válido"},
    {EINVAL, "Argumento no válido"},
    {EAGAIN, "El recurso no está disponible por el momento"},
    {ENOMEM, "No hay memoria suficiente"},
    {EPIPE, "La tubería está rota"},
    {EINTR, "Llamada al sistema interrumpida"},
};

// Several codes share one text, such as both disk-full codes, so the user sees the same reason
// whichever the system returns. Wordings match the errno table where the meaning is the same.
constexpr Reason<DWORD> WindowsReasons[] = {
    {ERROR_FILE_NOT_FOUND, "No existe el archivo o la carpeta"},
    {ERROR_PATH_NOT_FOUND, "No existe la carpeta de la ruta"},
    {ERROR_INVALID_DRIVE, "No existe la unidad"},
    {ERROR_BAD_NETPATH, "No se encuentra la ruta de red"},
    {ERROR_ACCESS_DENIED, "Permiso denegado"},
    {ERROR_NETWORK_ACCESS_DENIED, "Permiso de red denegado"},
    {ERROR_SHARING_VIOLATION, "El archivo está en uso por otro programa"},
    {ERROR_LOCK_VIOLATION, "Otro programa ha bloqueado una parte del archivo"},
    {ERROR_USER_MAPPED_FILE, "Otro programa tiene el archivo abierto en memoria"},
    {ERROR_DELETE_PENDING, "El archivo se está eliminando"},
    {ERROR_DISK_FULL, "No queda espacio en el dispositivo"},
    {ERROR_HANDLE_DISK_FULL, "No queda espacio en el dispositivo"},
    {ERROR_WRITE_PROTECT, "El dispositivo está protegido contra escritura"},
    {ERROR_NOT_READY, "El dispositivo no está preparado"},
    {ERROR_FILENAME_EXCED_RANGE, "El nombre del archivo es demasiado largo"},
    {ERROR_INVALID_NAME, "El nombre del archivo o de la carpeta no es válido"},
    {ERROR_BAD_PATHNAME, "La ruta no es válida"},
    {ERROR_DIRECTORY, "El nombre de la carpeta no es válido"},
    {ERROR_FILE_EXISTS, "El archivo ya existe"},
    {ERROR_ALREADY_EXISTS, "El archivo ya existe"},
    {ERROR_DIR_NOT_EMPTY, "La carpeta no está vacía"},
    {ERROR_NOT_SAME_DEVICE, "No se puede mover entre unidades distintas"},
    {ERROR_FILE_TOO_LARGE, "El archivo es demasiado grande"},
    {ERROR_CANT_RESOLVE_FILENAME, "Demasiados niveles de enlaces simbólicos"},
    {ERROR_TOO_MANY_OPEN_FILES, "Demasiados archivos abiertos"},
    {ERROR_INVALID_HANDLE, "El descriptor de archivo no es válido"},
    {ERROR_NOT_ENOUGH_MEMORY, "No hay memoria suficiente"},
    {ERROR_OUTOFMEMORY, "No hay memoria suficiente"},
    {ERROR_BROKEN_PIPE, "La tubería está rota"},
    {ERROR_NO_DATA, "La tubería está rota"},
    {ERROR_READ_FAULT, "Error de entrada/salida"},
    {ERROR_WRITE_FAULT, "Error de entrada/salida"},
    {ERROR_CRC, "Error de entrada/salida"},
    {ERROR_IO_DEVICE, "Error de entrada/salida"},
    {ERROR_NOT_SUPPORTED, "Operación no admitida"},
    {ERROR_INVALID_PARAMETER, "Argumento no válido"},
};

// The system's own words, without the line end and full stop it puts after them.
std::string systemWords(DWORD code) {
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and writes its address
    // through the pointer argument, hence the cast of &words. The returned size is 0 when no
    // message is found.
    wchar_t* words = nullptr;
    const DWORD size = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring_view text(words, size);
    // Trims trailing CR, LF, full stops and spaces: a message ending in a full stop and CR LF
    // loses all three.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.' || text.back() == L' '))
        text.remove_suffix(1);
    // An empty result, whether no message was found or all was trimmed away, becomes "Error de
    // Windows" and the number, e.g. "Error de Windows 1234".
    std::string reason = text.empty() ? "Error de Windows " + std::to_string(code) : toUtf8(text);
    ::LocalFree(words);
    // The UTF-8 copy was made before LocalFree because text pointed into the buffer that call
    // releases.
    return reason;
}

}  // namespace

// Linear search where the first row wins; values outside this shorter table get strerror's words
// from the C runtime, which need not be Spanish.
std::string systemReason(int error) {
    for (const auto& reason : ErrnoReasons)
        if (reason.code == error) return std::string(reason.text);
    return std::strerror(error);
}

// Takes unsigned long, which is what DWORD is on Windows, keeping windows.h out of the header.
// Codes the table lacks go to systemWords.
std::string windowsReason(unsigned long code) {
    for (const auto& reason : WindowsReasons)
        if (reason.code == code) return std::string(reason.text);
    return systemWords(code);
}

}  // namespace files
