# 32-bit Linux (g++ -m32) with the release's floating-point settings, for the portable libraries
# and their tests. This kernel does not start 32-bit programs, so CTest runs them under qemu-i386.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# SSE2 for our code, as in the mingw i686 build. -mpc64 links GCC's start-up object that sets the
# x87 unit to 53-bit precision, which the release gets from CRT_fp8.o (see mingw-i686.cmake).
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32 -mpc64")
find_program(PROJECT_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_QEMU_I386})
