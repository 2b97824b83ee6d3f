// The fixed-function state drawn with WebGL: one program that lights each
// vertex as the desktop's fixed-function pipeline does, and the shapes in
// buffers uploaded once. Internal to the web room.
#pragma once

namespace support::web {

// Makes the program and the buffers on the current context, at start and
// again when a lost context is given back; false when that fails.
bool startRenderer();

// The context is gone, and with it everything made on it.
void loseRenderer();

void clearFrame(bool color, bool depth);

// The largest side a drawing buffer may have on this context.
int maxDrawingBufferSide();

}  // namespace support::web
