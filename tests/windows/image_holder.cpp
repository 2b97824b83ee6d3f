// Holds a program's file as Windows holds that of a program still running,
// mapped as an image, for the seconds given: until then it cannot be
// deleted. Says "holding" once it does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: image_holder PROGRAM SECONDS\n");
        return 2;
    }
    HMODULE image = LoadLibraryExA(argv[1], nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (image == nullptr) {
        std::fprintf(stderr, "image_holder: cannot map %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    FreeLibrary(image);
    return 0;
}
