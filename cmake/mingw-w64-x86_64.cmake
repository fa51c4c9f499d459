# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers
# (packages g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64,
# mingw-w64-tools). The posix threading variant is used because GoogleTest and
# RE2 need std::thread and std::mutex.
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH=<cross-built RE2 and GoogleTest> -DGLOSSMITH_GUI=OFF
#
# Libraries are looked for only in the MinGW sysroot and in the prefixes given
# by CMAKE_PREFIX_PATH, never among the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GLOSSMITH_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GLOSSMITH_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLOSSMITH_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GLOSSMITH_MINGW_TRIPLET}-windres)

# pkg-config for the target only: this wrapper never searches the build
# machine's .pc files. CMake adds CMAKE_PREFIX_PATH/lib/pkgconfig in front.
find_program(PKG_CONFIG_EXECUTABLE NAMES ${GLOSSMITH_MINGW_TRIPLET}-pkg-config)

set(CMAKE_FIND_ROOT_PATH /usr/${GLOSSMITH_MINGW_TRIPLET})
# The caller's prefixes are target roots too, so that what is found there is
# taken as it is instead of being looked for inside the sysroot.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC for Windows lets a caller count on the registers that its own copy of
# an inline function (a template's, say) leaves alone, while the linker may
# keep another object's copy, which uses them. Qt's random numbers crashed so
# once Glossmith's own code instantiated std::mt19937 too. Nothing built with
# this file (Qt, RE2, GoogleTest, Glossmith) counts on it.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

# Self-contained executables: no MinGW runtime DLLs to ship or to find.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
