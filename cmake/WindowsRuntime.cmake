# Run by `cmake --install` on Windows (cmake/Install.cmake): makes the program folder
# self-contained. windeployqt, when found, lays out Qt's DLLs, plugins and translations
# beside tallyvane.exe; then every DLL that the programs and the DLLs in the folder
# (plugins included) load, but Windows' own, is copied in from TALLYVANE_DLL_DIRS
# (ImageMagick, libxlsxwriter, zlib, the compiler's run-time and what Qt's DLLs need).
set(folder "${CMAKE_INSTALL_PREFIX}/${TALLYVANE_PROGRAM_DIR}")

if(TALLYVANE_WINDEPLOYQT AND EXISTS "${folder}/tallyvane.exe")
    execute_process(COMMAND "${TALLYVANE_WINDEPLOYQT}" --no-quick-import
                            --no-system-d3d-compiler --no-opengl-sw "${folder}/tallyvane.exe"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

file(GLOB programs "${folder}/*.exe")
file(GLOB_RECURSE modules "${folder}/*.dll")
file(GET_RUNTIME_DEPENDENCIES
     EXECUTABLES ${programs}
     MODULES ${modules}
     DIRECTORIES ${TALLYVANE_DLL_DIRS}
     PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
     POST_EXCLUDE_REGEXES "[/\\][Ss]ystem32[/\\]" "[/\\][Ww]indows[/\\]"
     RESOLVED_DEPENDENCIES_VAR found
     UNRESOLVED_DEPENDENCIES_VAR missing)
foreach(dll IN LISTS found)
    cmake_path(GET dll FILENAME name)
    if(NOT EXISTS "${folder}/${name}")
        file(INSTALL DESTINATION "${folder}" TYPE SHARED_LIBRARY FILES "${dll}")
    endif()
endforeach()
if(missing)
    message(WARNING "DLLs not found (put their folders on PATH and install again): "
                    "${missing}")
endif()
