# Cross-builds the Linux program for 64-bit ARM with Debian's cross compiler,
# against the :arm64 libraries that multiarch puts in /usr/lib/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# Multiarch: the headers are the host's (/usr/include); libraries and the
# packages' CMake files are looked for in the arm64 folders alone.
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(PKG_CONFIG_EXECUTABLE ${triplet}-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triplet}/pkgconfig:/usr/share/pkgconfig)
# binfmt_misc may not be there to run arm64 programs directly: the tests and
# GoogleTest's discovery run under qemu-user, with the arm64 loader and
# libraries from /.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
