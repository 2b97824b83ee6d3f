// Our window, view, text and shapes layer under the game, on every platform:
// Linux (x11/), Windows (windows/) and the page (web/). The game and its
// main use only what is declared here.
#pragma once

namespace support {

// --- At start-up, from main, in this order, before GLUT starts.

// Keeps freed heap memory in the process for reuse, so that the GL driver's
// per-frame memory is not handed back and faulted in again. Does nothing
// off glibc.
void keepFreedMemoryForReuse();

// Settles what the platform's renderer starts with, before GLUT makes the GL
// context (on Linux: Mesa's software rasterizer threads).
void prepareRenderer();

// SAUCERS_SOUND: on unless switched off. Reports a malformed value.
bool soundWanted();

// Called whenever the player mutes or unmutes the sound (with `m`, or the
// page's button), and at init when the player's settings start it muted.
void whenMuteChanges(void (*handler)(bool muted));

// Runs `start` where the first frame no longer waits for it: what that frame
// does not need (the sound's device) then starts after it, so that the game
// shows sooner. On Linux and Windows once the first frame has been shown, in
// the order given; on the page at once, where nothing it starts is in the
// way (the sound's device opens at the first gesture).
void afterFirstFrame(void (*start)());

// --- What the game calls.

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

// Draws `text` literally at (x, y, 0) of the current frame in `color`
// (red, green, blue) with a GLUT bitmap font, whatever the lighting; the
// line's top left is at that point. Leaves matrix mode, projection,
// lighting and depth test as it found them. In the browser the line is an
// HTML element over the canvas, placed alike.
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
