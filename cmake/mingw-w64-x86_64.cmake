# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the -posix
# variants, whose C++ library has std::thread and std::mutex).
#
#   cmake -S . -B build/windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Everything is linked statically (the C and C++ runtimes, winpthread, zlib), so the
# programs run under Wine or on Windows without any DLL of the compiler beside them.
# The tests run under Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLYVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYVANE_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs of the build machine. Libraries
# built for the target elsewhere (libxlsxwriter, scripts/windows/build-xlsxwriter-mingw.sh) come
# in as further roots through TALLYVANE_MINGW_ROOTS.
set(CMAKE_FIND_ROOT_PATH /usr/${TALLYVANE_MINGW_TRIPLET} ${TALLYVANE_MINGW_ROOTS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Prefer libz.a to the import library libz.dll.a (the Windows platform files set their
# own library suffixes after this file, so FindZLIB is told directly).
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(ZLIB_USE_STATIC_LIBS ON)

# -static also pulls winpthread in statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wide-character Windows API throughout; nothing of windows.h's min/max macros.
set(TALLYVANE_WINDOWS_DEFINES "-DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601")
set(CMAKE_C_FLAGS_INIT "${TALLYVANE_WINDOWS_DEFINES}")
set(CMAKE_CXX_FLAGS_INIT "${TALLYVANE_WINDOWS_DEFINES}")

find_program(TALLYVANE_WINE NAMES wine wine64)
if(TALLYVANE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TALLYVANE_WINE})
endif()
