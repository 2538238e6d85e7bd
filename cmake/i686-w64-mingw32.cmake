# Cross build of the 32-bit Windows modules with Debian's mingw-w64 (g++-mingw-w64-i686,
# binutils-mingw-w64-i686):
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(PF_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${PF_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${PF_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${PF_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PF_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic, as in the native x86-64 build, so that both builds round alike.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
