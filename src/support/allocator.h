// How the C library's allocator treats memory freed every frame.
#pragma once

namespace support {

// Keeps freed heap memory in the process for reuse. Call once at start-up,
// before GLUT makes the GL context. Does nothing off glibc.
void keepFreedMemoryForReuse();

}  // namespace support
