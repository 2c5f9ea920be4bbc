# The Debian package, velnora_<version>_<architecture>.deb: `cmake --build build --target package`
# writes it into the build folder. Its dependencies are the libraries the program links, found by
# dpkg-shlibdeps, and what the program only loads at run time, which no scan can see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velnora)
set(CPACK_PACKAGE_VENDOR Tolvek)
set(CPACK_PACKAGE_CONTACT ${VELNORA_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELNORA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn a text into an unreadable form and back")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
Velnora turns a text into an unreadable form and back with a fixed, reversible
cipher: no password, the same text always gives the same result. Texts come
from and go to plain text files and the clipboard. The program is in Spanish.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin, the Spanish texts of Qt's dialogs and the fonts the windows were laid
# out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")

# Only the binary package: a source package would pack the build folders too.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
