# Cross-compiles for 64-bit Windows (10 and 11) with MinGW-w64's posix-thread compilers, against
# the Qt, libxmp and GoogleTest that scripts/windows builds from Debian's sources into its cache.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake \
#     [-DVELNORA_WINDOWS_DEPS=$HOME/.cache/velnora/windows-6.4.2]
# VELNORA_WINDOWS_DEPS is that cache folder (also taken from the environment); without it, the
# folder scripts/windows uses for this machine's Qt version. Qt's host tools (moc, rcc, uic) are
# Debian's own of the same version, under /usr. Test programs run through scripts/wine-run, so
# ctest runs them under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELNORA_WINDOWS_TRIPLE x86_64-w64-mingw32)

# The posix-thread variant: std::thread and std::mutex need it, and Qt is built with it too.
set(CMAKE_C_COMPILER ${VELNORA_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELNORA_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELNORA_WINDOWS_TRIPLE}-windres)

# try_compile() projects read this file again without the cache: hand them the folder.
if(NOT VELNORA_WINDOWS_DEPS AND DEFINED ENV{VELNORA_WINDOWS_DEPS})
  set(VELNORA_WINDOWS_DEPS "$ENV{VELNORA_WINDOWS_DEPS}")
endif()
if(NOT VELNORA_WINDOWS_DEPS)
  # The same default as scripts/windows: the cache of this machine's Qt version.
  # Qt 6.4 keeps its version in Qt6ConfigVersionImpl.cmake, older ones in Qt6ConfigVersion.cmake.
  file(GLOB velnora_version_files
       /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake/Qt6/Qt6ConfigVersion*.cmake)
  set(velnora_host_qt "")
  foreach(velnora_file IN LISTS velnora_version_files)
    file(STRINGS "${velnora_file}" velnora_line REGEX "^set\\(PACKAGE_VERSION \"")
    string(APPEND velnora_host_qt "${velnora_line}")
  endforeach()
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" velnora_host_qt "${velnora_host_qt}")
  if(NOT velnora_host_qt)
    message(FATAL_ERROR "The host's Qt 6 (qt6-base-dev) is missing: run scripts/windows first.")
  endif()
  if(DEFINED ENV{VELNORA_WINDOWS_CACHE})
    set(VELNORA_WINDOWS_DEPS "$ENV{VELNORA_WINDOWS_CACHE}/windows-${velnora_host_qt}")
  else()
    set(VELNORA_WINDOWS_DEPS "$ENV{HOME}/.cache/velnora/windows-${velnora_host_qt}")
  endif()
endif()
set(VELNORA_WINDOWS_DEPS "${VELNORA_WINDOWS_DEPS}" CACHE PATH "Windows dependencies built by scripts/windows")
set(ENV{VELNORA_WINDOWS_DEPS} "${VELNORA_WINDOWS_DEPS}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELNORA_WINDOWS_DEPS)

# Libraries, headers and packages come from the MinGW sysroot and the cache only, never from the
# host's /usr; programs (the host's tools) from the host.
set(velnora_windows_prefixes
    ${VELNORA_WINDOWS_DEPS}/qt ${VELNORA_WINDOWS_DEPS}/libxmp ${VELNORA_WINDOWS_DEPS}/googletest)
set(CMAKE_FIND_ROOT_PATH /usr/${VELNORA_WINDOWS_TRIPLE} ${velnora_windows_prefixes})
list(APPEND CMAKE_PREFIX_PATH ${velnora_windows_prefixes})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's moc, rcc and uic of the same Qt version, and the CMake packages that describe them.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")

# pkg-config (libxmp's libxmp.pc) reads only the cache's files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${VELNORA_WINDOWS_DEPS}/libxmp/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Windows programs that the build runs (tests through ctest, gtest_discover_tests) go through Wine.
get_filename_component(velnora_source_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${velnora_source_root}/scripts/wine-run;${VELNORA_WINDOWS_DEPS}")
