# mingw-w64 cross toolchain, posix thread model, fully static programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The same digits as the x86-64 build: SSE2 for our code, and CRT_fp8.o, whose _fpreset (called
# by mingw's start-up) sets the x87 unit to 53-bit precision for the library code still using it
# (the default CRT_fp10.o leaves it at 64 bits, so text-to-number and the E12 snapping differ).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -l:CRT_fp8.o")
# 32-bit programs cannot run on these machines directly: no emulator, no CTest tests (the
# portable tests run in the i386 preset; scripts/smoke32 drives the real programs).
# The release (the win32 preset builds MinSizeRel): optimised for size and stripped. Every function
# and datum gets a section of its own for --gc-sections, which drops little here, though: the
# linker keeps the i686 DWARF unwind tables (.eh_frame) whole, and they refer to every function.
# No source path and no time stamp get into a program, so two builds of one commit give the same
# bytes.
get_filename_component(PROJECT_RELEASE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
string(APPEND CMAKE_C_FLAGS_INIT " -ffile-prefix-map=${PROJECT_RELEASE_SOURCE_DIR}/=")
string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${PROJECT_RELEASE_SOURCE_DIR}/=")
set(CMAKE_C_FLAGS_MINSIZEREL_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-ffunction-sections -fdata-sections")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s -Wl,--gc-sections")
