/*
 * Converts between Windows handles and C library descriptors; the descriptor takes ownership of
 * the handle.
 */
#include "files/windows/Handles.h"

#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace files {

Descriptor descriptorOf(void* handle, int flags) {
    Descriptor descriptor(::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), flags | _O_BINARY));
    // On failure the handle is closed here, so no caller leaks it.
    if (!descriptor) ::CloseHandle(handle);
    return descriptor;
}

void* handleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

}  // namespace files
