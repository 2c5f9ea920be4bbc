# Where an installed Velnora puts its files, after the freedesktop layout: the program, its menu
# entry, its icon at the sizes drawn for it and the metadata that software centres read; after
# Debian's, its manual pages and, in its documentation folder, its copyright and changelog. The
# pictures and the tune are compiled into the program, so nothing else is installed, and every
# destination is relative to the install prefix.
include(GNUInstallDirs)

# The program's id, after the maker's web site (velnora.example) read backwards; it names the menu
# entry and the metadata file.
set(VELNORA_APP_ID "example.velnora.velnora")
set(VELNORA_HOMEPAGE "https://velnora.example/velnora")
# Who makes and packages Velnora: the package's contact and the changelog's signature.
set(VELNORA_CONTACT "Tolvek <tolvek@velnora.example>")
# The day this version was released; change it together with the project version and add its
# entry to packaging/changelog.in.
set(VELNORA_RELEASE_DATE "2026-12-13")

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

# Manual pages and the changelog are installed compressed with gzip -9n: no name or time stamp in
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

# Debian's documentation folder, named after the package: the machine-readable copyright file and
# the changelog.
set(VELNORA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/velnora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${VELNORA_DOCDIR})

# The release day in the changelog's form (RFC 2822), "Sun, 13 Dec 2026 12:00:00 +0000"; the
# weekday by Sakamoto's rule.
function(velnora_changelog_day iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "The release date ${iso_date} is not YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(day_digits ${CMAKE_MATCH_3})
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  list(GET months ${index} month_name)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  list(GET weekdays ${weekday} weekday_name)
  set(${out} "${weekday_name}, ${day_digits} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
velnora_changelog_day(${VELNORA_RELEASE_DATE} VELNORA_RELEASE_DAY)

# The changelog takes the project version and the release day. A package with a native version
# (no Debian revision, as CPack makes it) calls it changelog.gz.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
velnora_gzip(${PROJECT_BINARY_DIR}/packaging/changelog changelog)
install(FILES ${PROJECT_BINARY_DIR}/gzipped/changelog.gz DESTINATION ${VELNORA_DOCDIR})
add_custom_target(velnora_gzipped ALL DEPENDS ${VELNORA_GZIPPED})
