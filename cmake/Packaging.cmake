# `cmake --install` puts the game under PREFIX/bin, its baked assets under PREFIX/share/gourdbound, where the program
# looks for them, a desktop entry and icon where desktops find them, and its manual page and changelog. `cpack` makes a
# Debian package of the same, with the program in /usr/games as Debian keeps games.
include(GNUInstallDirs)

# The program's folder is chosen as the install runs, since cpack runs the very same install.
install(CODE "if(NOT DEFINED GOURDBOUND_PROGRAM_DIR)\n  set(GOURDBOUND_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})\nendif()")
install(TARGETS gourdbound RUNTIME DESTINATION "\${GOURDBOUND_PROGRAM_DIR}")
set(CPACK_CUSTOM_INSTALL_VARIABLES GOURDBOUND_PROGRAM_DIR=games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gourdbound/assets)
install(FILES packaging/gourdbound.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/UI/Sprite/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME gourdbound.svg)

# The font ships inside the assets, so its notice and licence go with it.
find_file(FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-lxgw-wenkai NO_DEFAULT_PATH REQUIRED)
file(READ packaging/copyright game_copyright)
file(READ ${FONT_COPYRIGHT} font_copyright)
file(WRITE ${CMAKE_BINARY_DIR}/copyright "${game_copyright}${font_copyright}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gourdbound)

# Debian's tools read the manual page and the changelog compressed, and -n leaves out the time so that builds agree.
set(documents)
foreach(document IN ITEMS gourdbound.6 changelog)
    set(compressed ${CMAKE_BINARY_DIR}/${document}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${document} ${CMAKE_BINARY_DIR}/${document}
        COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/${document}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${document}
        VERBATIM)
    list(APPEND documents ${compressed})
endforeach()
add_custom_target(package_documents ALL DEPENDS ${documents})
install(FILES ${CMAKE_BINARY_DIR}/gourdbound.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gourdbound)

set(icon_png ${CMAKE_BINARY_DIR}/gourdbound.png)
add_custom_command(OUTPUT ${icon_png}
    COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon_png} ${PROJECT_SOURCE_DIR}/assets/UI/Sprite/AppIcon.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/UI/Sprite/AppIcon.svg
    VERBATIM)
add_custom_target(package_icon ALL DEPENDS ${icon_png})
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gourdbound)
set(CPACK_PACKAGE_VENDOR "The Gourdbound developers")
# The game has no mail address of its own; .invalid is the name kept for addresses that reach nobody.
set(CPACK_PACKAGE_CONTACT "The Gourdbound developers <developers@gourdbound.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "葫芦寻妖记, an offline monster-collecting role-playing game")
# Debian shows the description as it is wrapped here.
set(CPACK_PACKAGE_DESCRIPTION [[
Travel the lands with a gourd, catch monsters, raise, evolve and breed them,
and fight trainers and bosses in real-time battles. All texts are in Chinese.
Plays offline.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the OpenGL libraries while running, so the linked libraries do not name them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
# Every tool of Debian 12 reads xz; compressing in parallel keeps the wait short.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_STRIP_FILES ON)
include(CPack)
