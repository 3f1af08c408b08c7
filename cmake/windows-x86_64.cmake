# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and std::mutex need):
#   cmake -S . -B build-windows --toolchain cmake/windows-x86_64.cmake
# Libraries built for Windows (Qt, SDL2, GoogleTest) are found under the
# folders of TOTEPON_WINDOWS_PREFIX (a list), and the compiler's own tree;
# the tests build GoogleTest from Debian's sources when none is found. The
# rules and their unit tests alone need no other library:
#   cmake -S . -B build-windows-rules --toolchain cmake/windows-x86_64.cmake -DTOTEPON_RULES_ONLY=ON
# (scripts/test.sh builds them so and runs them under Wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOTEPON_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOTEPON_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOTEPON_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOTEPON_MINGW}-windres)

set(TOTEPON_WINDOWS_PREFIX "" CACHE STRING "Folders holding libraries built for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${TOTEPON_MINGW} ${TOTEPON_WINDOWS_PREFIX})
# Programs run on this machine; headers, libraries and packages come from the
# Windows folders only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine, through cmake/wine.sh, with a Wine prefix of
# their own in the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${CMAKE_BINARY_DIR}/wine)

# The checks CMake compiles while configuring see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOTEPON_WINDOWS_PREFIX)

# pkg-config is a program of this machine: it reads the .pc files of the
# Windows folders only, never the host's own (which name Linux libraries).
set(TOTEPON_PKG_CONFIG_LIBDIR ${CMAKE_FIND_ROOT_PATH})
list(TRANSFORM TOTEPON_PKG_CONFIG_LIBDIR APPEND /lib/pkgconfig)
string(REPLACE ";" ":" TOTEPON_PKG_CONFIG_LIBDIR "${TOTEPON_PKG_CONFIG_LIBDIR}")
set(ENV{PKG_CONFIG_LIBDIR} "${TOTEPON_PKG_CONFIG_LIBDIR}")
# Nor any folder added to those (an empty value unsets the variable).
set(ENV{PKG_CONFIG_PATH} "")
