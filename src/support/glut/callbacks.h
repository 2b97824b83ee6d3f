// The callbacks the game and the shared rooms register with our own GLUT
// (include/GL/glut.h), kept here for the platform that runs them: the page
// and Windows alike. Internal to those two.
#pragma once

namespace support {

struct GlutCallbacks {
    void (*display)() = nullptr;
    void (*reshape)(int, int) = nullptr;
    void (*keyboard)(unsigned char, int, int) = nullptr;
    void (*special)(int, int, int) = nullptr;
    void (*mouse)(int, int, int, int) = nullptr;
    void (*motion)(int, int) = nullptr;
    void (*idle)() = nullptr;
};

extern GlutCallbacks glutCallbacks;

}  // namespace support
