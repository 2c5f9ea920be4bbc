#pragma once
// Windows handles behind the C library's descriptors, which the rest of the program reads and
// writes through.

#include "files/Descriptor.h"

namespace files {

// The descriptor that owns `handle` from now on (closing it closes the handle); not open, with the
// handle closed, when the C library has no room for it. `flags` as _open_osfhandle takes them:
// the descriptor is always binary.
Descriptor descriptorOf(void* handle, int flags);

// The handle behind a descriptor; INVALID_HANDLE_VALUE when it has none.
void* handleOf(int descriptor);

}  // namespace files
