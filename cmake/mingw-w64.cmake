# Cross-builds the Windows program with Debian's MinGW-w64. The -posix
# compilers: the -win32 thread model has no std::thread, which the sound
# device's thread needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The cross-built tests run under Wine; a crash ends them at once instead of
# opening a dialog that a headless run would wait on.
set(CMAKE_CROSSCOMPILING_EMULATOR
  env WINEDEBUG=-all "WINEDLLOVERRIDES=winedbg.exe=d\\;mscoree=d\\;mshtml=d" wine)
