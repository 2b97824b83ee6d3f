// What a platform defines: x11/ (Linux, over freeglut and Xlib), windows/
// (Win32 and WGL) and web/ (the page, over WebGL). Every platform defines
// all of it, and gives the shared rooms the GL and GLUT they call: freeglut
// on Linux, our own GLUT (glut/) on Windows and the page. Linux and Windows
// take part of it from the room they share, native/. A new platform is a
// room that defines this list.
#pragma once

#include "support/controls/controls.h"
#include "support/shapes/mesh.h"
#include "support/support.h"

namespace support {

// From support.h: init, prepareRenderer, afterFirstFrame and textPrintf.

// Draws the mesh, or the part of it, with the current material and
// matrices: from client arrays on Linux and Windows, leaving them as found;
// from buffers uploaded once on the page, which draws only meshes with an
// id (the shape cache's and the parts of them left to see).
void drawMesh(const Mesh& mesh, MeshPart part = wholeMesh);

// Where a mesh drawn now would go (see DrawPlace). False where the platform
// cannot tell: then every solid is drawn whole.
bool currentDrawPlace(DrawPlace& place);

// Hands the game a key as though it had been typed: a character to its
// keyboard callback, a special key to its special callback.
void pressGameKey(GlutKey key);

// Draws the next frame even while the game is paused: a note changed, or
// the view turned.
void redrawHeldFrame();

// The player's settings where this platform keeps them: the settings file
// on Linux and Windows, the browser's storage on the page. The defaults and
// no problem where there are none.
SettingsRead readPlayerSettings();

}  // namespace support
