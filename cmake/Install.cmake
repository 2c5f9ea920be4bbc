# Where an installed Velnora puts its files, after the freedesktop layout: the program, its menu
# entry, its icon at the sizes drawn for it and the metadata that software centres read; after
# Debian's, its manual pages. The
# pictures and the tune are compiled into the program, so nothing else is installed, and every
# destination is relative to the install prefix.
include(GNUInstallDirs)

# The program's id, after the maker's web site (velnora.example) read backwards; it names the menu
# entry and the metadata file.
set(VELNORA_APP_ID "example.velnora.velnora")
set(VELNORA_HOMEPAGE "https://velnora.example/velnora")
# The day this version was released; change it together with the project version.
set(VELNORA_RELEASE_DATE "2026-12-12")

install(TARGETS velnora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/velnora.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${VELNORA_APP_ID}.desktop)

foreach(size 16 32 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/velnora-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME velnora.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/velnora.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${VELNORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELNORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed with gzip -9n: no name or time stamp in
# the header, so the same sources give the same bytes. Every build makes them in gzipped/.
find_program(VELNORA_GZIP gzip REQUIRED)
set(VELNORA_GZIPPED)
function(velnora_gzip source name)
  set(target ${PROJECT_BINARY_DIR}/gzipped/${name})
  cmake_path(GET target PARENT_PATH folder)
  add_custom_command(OUTPUT ${target}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target}
    COMMAND ${VELNORA_GZIP} -9nf ${target}
    DEPENDS ${source}
    COMMENT "Compressing ${name}.gz"
    VERBATIM)
  set(VELNORA_GZIPPED ${VELNORA_GZIPPED} ${target}.gz PARENT_SCOPE)
endfunction()

# The manual pages: English, and Spanish in the language's own folder.
velnora_gzip(${PROJECT_SOURCE_DIR}/docs/man/velnora.1 man/man1/velnora.1)
velnora_gzip(${PROJECT_SOURCE_DIR}/docs/man/es/velnora.1 man/es/man1/velnora.1)
install(FILES ${PROJECT_BINARY_DIR}/gzipped/man/man1/velnora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/gzipped/man/es/man1/velnora.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
add_custom_target(velnora_gzipped ALL DEPENDS ${VELNORA_GZIPPED})
