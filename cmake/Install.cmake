# Where an installed Velnora puts its files, after the freedesktop layout: the program, its menu
# entry, its icon at the sizes drawn for it and the metadata that software centres read. The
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
# The window program, which velnora starts; not a command of its own.
install(TARGETS velnora-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velnora)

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
