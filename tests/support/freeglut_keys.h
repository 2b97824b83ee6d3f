// The key callbacks handed to freeglut, as the stand-in keeps them.
#pragma once

struct FreeglutKeys {
    void (*keyboard)(unsigned char, int, int) = nullptr;
    void (*special)(int, int, int) = nullptr;
    void (*specialUp)(int, int, int) = nullptr;
};

const FreeglutKeys& freeglutKeys();
