// Our window, view, text and shapes layer over freeglut, or in the browser
// over Emscripten's GLUT. The game uses only what is declared here.
#pragma once

namespace support {

// View angles in degrees, turned by dragging with the left mouse button and
// put back to their start by a right click or a left double click.
// The scene is turned by angleViewX about x, then by angleViewY about z.
extern float angleViewX;
extern float angleViewY;

// Opens the "Saucers" window (double-buffered RGB with depth, multisampled
// where offered and cheap, or as SAUCERS_MULTISAMPLE says) and leaves
// lighting, depth test, back-face culling, the projection and the modelview
// matrix ready. GLUT must already be initialised.
void init();

// Called whenever the player mutes or unmutes the sound (with `m`, or the
// page's button), and at init when the player's settings start it muted.
void whenMuteChanges(void (*handler)(bool muted));

// Draws `text` literally at (x, y, 0) of the current frame in `color`
// (red, green, blue) with a GLUT bitmap font, whatever the lighting; the
// line's top left is at that point. Leaves
// matrix mode, projection, lighting and depth test as it found them.
// Called once per frame, it also holds the loop to its steady frame rate.
// In the browser the line is an HTML element over the canvas, placed alike,
// and the pace is held at the swap instead.
void textPrintf(float x, float y, void* font, const char* text, const float* color);

// A closed solid cylinder of the given length along the y axis and the given
// radius, centred on the origin, drawn with the current material.
void glutSolidCylinder(double length, double radius, int slices, int stacks);

// The same sphere and cube as freeglut's calls of these names (a sphere with
// its poles on the z axis, a cube centred on the origin), built once per
// shape and drawn with the current material.
void glutSolidSphere(double radius, int slices, int stacks);
void glutSolidCube(double size);

}  // namespace support
