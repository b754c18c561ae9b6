# `cmake --install` and the Debian package (`cpack --preset release`).
#
# Linux, laid out as the file-system hierarchy asks (prefix /usr for the package):
#   lib/tallyvane/          tallyvane, tallyvane-cli and imaging/policy.xml (ImageMagick's
#                           resource policy): the program's folder. The program looks
#                           beside its executable for the manuals and registry.reg;
#                           the manuals are links to share/tallyvane. The folder is not
#                           writable for users, so the settings file goes to
#                           ~/.config/tallyvane/settings.ini and the preview file to the
#                           user's cache folder.
#   bin/                    links to both programs
#   share/tallyvane/        the manuals
#   share/applications/     tallyvane.desktop
#   share/icons/hicolor/    the application icon, PNG sizes and SVG
#   share/man/man1/         the manual page of tallyvane-cli
#   share/bash-completion/completions/tallyvane-cli   its bash completion
# Windows: the programs and the manuals together in bin.
#
# TALLYVANE_MANUALS lists the built manuals (cmake/Manual.cmake) to install.
include(GNUInstallDirs)

if(WIN32)
    set(TALLYVANE_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
    set(TALLYVANE_MANUAL_DIR ${CMAKE_INSTALL_BINDIR})
else()
    set(TALLYVANE_PROGRAM_DIR lib/tallyvane)
    set(TALLYVANE_MANUAL_DIR ${CMAKE_INSTALL_DATADIR}/tallyvane)
endif()

set(tallyvane_programs tallyvane-cli)
if(TALLYVANE_BUILD_GUI)
    list(PREPEND tallyvane_programs tallyvane)
endif()
install(TARGETS ${tallyvane_programs} RUNTIME DESTINATION ${TALLYVANE_PROGRAM_DIR})
if(TALLYVANE_BUILD_GUI)
    # ImageMagick's resource policy for the textures, found beside the window program.
    install(FILES ${PROJECT_SOURCE_DIR}/src/gui/imaging/policy.xml
            DESTINATION ${TALLYVANE_PROGRAM_DIR}/imaging)
endif()
install(FILES ${TALLYVANE_MANUALS} DESTINATION ${TALLYVANE_MANUAL_DIR} OPTIONAL)

if(NOT WIN32)
    # Relative links, made in the build folder and installed as links.
    set(links ${CMAKE_BINARY_DIR}/install-links)
    function(tallyvane_install_link target_in_prefix link_dir name)
        cmake_path(RELATIVE_PATH target_in_prefix BASE_DIRECTORY ${link_dir} OUTPUT_VARIABLE
                   relative)
        file(MAKE_DIRECTORY ${links}/${link_dir})
        file(CREATE_LINK ${relative} ${links}/${link_dir}/${name} SYMBOLIC)
        install(FILES ${links}/${link_dir}/${name} DESTINATION ${link_dir})
    endfunction()
    foreach(program IN LISTS tallyvane_programs)
        tallyvane_install_link(${TALLYVANE_PROGRAM_DIR}/${program} ${CMAKE_INSTALL_BINDIR}
                               ${program})
    endforeach()
    foreach(manual IN LISTS TALLYVANE_MANUALS)
        cmake_path(GET manual FILENAME name)
        tallyvane_install_link(${TALLYVANE_MANUAL_DIR}/${name} ${TALLYVANE_PROGRAM_DIR} ${name})
    endforeach()

    set(packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
    install(FILES ${packaging}/tallyvane-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging}/tallyvane-cli.bash
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tallyvane-cli)

    if(TALLYVANE_BUILD_GUI)
        install(FILES ${packaging}/tallyvane.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        foreach(size 16 22 24 32 48 64 128 256)
            install(FILES ${packaging}/icons/${size}x${size}/tallyvane.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        endforeach()
        install(FILES ${PROJECT_SOURCE_DIR}/src/gui/resources/pictures/app.svg
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
                RENAME tallyvane.svg)
    endif()
endif()

# The Debian package. Its dependencies come from the libraries the programs load
# (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyvane)
set(CPACK_PACKAGE_VENDOR "The Tallyvane authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "inventory tool for the KVZ railway simulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallyvane finds the installed versions of the KVZ railway simulator, scans their\n"
    "folders into five inventories (3D models, textures, PDF documents, Lua scripts and\n"
    "GBS track-panel files) and lets you filter, sort, preview and open what it found.\n"
    "Any list can be exported as a CSV file or an .xlsx workbook. On Linux the simulator\n"
    "is found through registry files, such as those of a Wine prefix. Includes the\n"
    "command-line companion tallyvane-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tallyvane authors <authors@tallyvane.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in German and French (qtbase_de, qtbase_fr); the libraries come from
# the shared-library dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
