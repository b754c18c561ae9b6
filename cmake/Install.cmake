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
# Windows: one folder, bin (the top folder in the cross build's ZIP), with both programs, the manuals, imaging/policy.xml and what
# the window program needs to run: the Qt run-time laid out by windeployqt (when it is
# found) and the other DLLs the programs load (ImageMagick, libxlsxwriter, the compiler's
# run-time) from the folders of the compiler, Qt and the libraries. CPack makes a ZIP of
# it. The Windows cross build links everything statically and needs none of this.
#
# TALLYVANE_MANUALS lists the built manuals (cmake/Manual.cmake) to install.
include(GNUInstallDirs)

if(WIN32 AND CMAKE_CROSSCOMPILING)
    # The release ZIP: the programs at the top of its folder.
    set(TALLYVANE_PROGRAM_DIR .)
    set(TALLYVANE_MANUAL_DIR .)
elseif(WIN32)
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
    install(FILES ${PROJECT_SOURCE_DIR}/src/gui/resources/imaging/policy.xml
            DESTINATION ${TALLYVANE_PROGRAM_DIR}/imaging)
endif()
install(FILES ${TALLYVANE_MANUALS} DESTINATION ${TALLYVANE_MANUAL_DIR} OPTIONAL)

# The texts a Windows user opens in Notepad and the like get Windows line ends (CR LF),
# whatever the line ends of the checkout.
function(tallyvane_windows_text source name)
    file(READ ${source} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    set(target ${CMAKE_BINARY_DIR}/windows-texts/${name})
    file(WRITE ${target}.new "${text}")
    file(COPY_FILE ${target}.new ${target} ONLY_IF_DIFFERENT)
    file(REMOVE ${target}.new)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${target} DESTINATION ${TALLYVANE_PROGRAM_DIR})
endfunction()

# The programs' licence, and on Windows the licences of every library linked into the
# static executables of the cross build (scripts/windows/build-windows.sh names their folders).
if(WIN32)
    tallyvane_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
    tallyvane_windows_text(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt README.txt)
endif()
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(TALLYVANE_QT_LICENSES "" CACHE PATH "Qt's licence texts (the cross build's Qt)")
    set(TALLYVANE_IMAGEMAGICK_LICENSES "" CACHE PATH "ImageMagick's LICENSE and NOTICE")
    set(licenses ${TALLYVANE_PROGRAM_DIR}/licenses)
    if(TALLYVANE_QT_LICENSES)
        # Qt, and the libraries it carries: zlib, libpng, libjpeg, freetype, harfbuzz, pcre2.
        install(DIRECTORY ${TALLYVANE_QT_LICENSES}/ DESTINATION ${licenses})
    endif()
    if(TALLYVANE_IMAGEMAGICK_LICENSES)
        install(FILES ${TALLYVANE_IMAGEMAGICK_LICENSES}/LICENSE
                      ${TALLYVANE_IMAGEMAGICK_LICENSES}/NOTICE
                DESTINATION ${licenses}/ImageMagick)
    endif()
    foreach(root IN LISTS TALLYVANE_MINGW_ROOTS)
        if(EXISTS ${root}/License.txt)
            install(FILES ${root}/License.txt DESTINATION ${licenses}/libxlsxwriter)
        endif()
    endforeach()
    if(TALLYVANE_BUILD_GUI)
        # Qt's own dialogs in German and French, from the build machine's Qt of the same
        # version (qt6-translations-l10n); the program's qt.conf points Qt at them.
        install(FILES /usr/share/qt6/translations/qtbase_de.qm
                      /usr/share/qt6/translations/qtbase_fr.qm
                DESTINATION ${TALLYVANE_PROGRAM_DIR}/translations)
    endif()
    if(EXISTS /usr/share/doc/libz-mingw-w64-dev/copyright)
        install(FILES /usr/share/doc/libz-mingw-w64-dev/copyright
                DESTINATION ${licenses}/zlib RENAME LICENSE.txt)
    endif()
endif()

if(WIN32 AND NOT CMAKE_CROSSCOMPILING)
    # Where the DLLs are: beside the compiler (MSYS2's bin holds its libraries' DLLs
    # too), beside Qt's tools, and on PATH.
    cmake_path(GET CMAKE_CXX_COMPILER PARENT_PATH compiler_dir)
    set(dll_dirs ${compiler_dir})
    if(TARGET Qt6::qmake)
        get_target_property(qmake Qt6::qmake IMPORTED_LOCATION)
        cmake_path(GET qmake PARENT_PATH qt_bin_dir)
        list(APPEND dll_dirs ${qt_bin_dir})
    endif()
    cmake_path(CONVERT "$ENV{PATH}" TO_CMAKE_PATH_LIST path_dirs NORMALIZE)
    list(APPEND dll_dirs ${path_dirs})
    if(TALLYVANE_BUILD_GUI)
        find_program(TALLYVANE_WINDEPLOYQT NAMES windeployqt6 windeployqt
                     HINTS ${qt_bin_dir})
        if(NOT TALLYVANE_WINDEPLOYQT)
            message(WARNING "windeployqt not found: the installation will lack Qt's plugins "
                            "(copy the platforms, styles, imageformats and iconengines "
                            "folders of Qt's plugins beside tallyvane.exe)")
        endif()
    endif()
    if(MSVC)
        # The C and C++ run-time of an MSVC build.
        set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${TALLYVANE_PROGRAM_DIR})
        include(InstallRequiredSystemLibraries)
    endif()
    install(CODE "set(TALLYVANE_PROGRAM_DIR [[${TALLYVANE_PROGRAM_DIR}]])
                  set(TALLYVANE_WINDEPLOYQT [[${TALLYVANE_WINDEPLOYQT}]])
                  set(TALLYVANE_DLL_DIRS [[${dll_dirs}]])")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
endif()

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
    install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallyvane)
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
# (dpkg-shlibdeps). On Windows a ZIP of the installation folder.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME tallyvane-${PROJECT_VERSION}-windows-x64)
else()
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME tallyvane)
set(CPACK_PACKAGE_VENDOR "The Tallyvane authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "inventory tool for the KVZ railway simulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallyvane finds the installed versions of the KVZ railway simulator, scans their\n"
    "folders into five inventories (3D models, textures, PDF documents, Lua scripts and\n"
    "GBS track-panel files) and lets you filter, sort, preview and open what it found.\n"
    "Any list can be exported as a CSV file or an .xlsx workbook. On Linux the simulator\n"
    "is found through registry files, such as those of a Wine prefix. Includes the\n"
    "command-line companion tallyvane-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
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
