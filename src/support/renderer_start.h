// What the GL driver reads as it starts.
#pragma once

namespace support {

// Settles what the platform's renderer starts with, before GLUT makes the GL
// context (on the desktop: Mesa's software rasterizer threads). Call once at
// start-up.
void prepareRenderer();

}  // namespace support
