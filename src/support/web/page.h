// What the page's script (page_library.js) does for the web support layer, and
// what the support layer tells it. Internal to the web room.
#pragma once

extern "C" {

// Makes a WebGL context on a canvas of its own with
// failIfMajorPerformanceCaveat, and reads its renderer: 1 when the browser
// draws in software (it refuses, or names SwiftShader, llvmpipe and the
// like), 0 otherwise.
int saucersProbeIsSoftware();
// The same reading of the renderer of the context in use.
int saucersContextIsSoftware();

// Follows the canvas's size on screen in device pixels, through resizes and
// changes of the pixel ratio, and tells saucersCanvasResized; the first time
// before it returns.
void saucersWatchCanvas();
void saucersSetCanvasSize(int width, int height);

// The pointer on the canvas, the page's own controls (page_controls.js) and
// the animation frames, from now on.
void saucersStartFrames();

// The frame's line of text over the canvas: its left end and baseline and
// its font's size in drawing-buffer pixels.
void saucersShowFrame(const char* text, float left, float baseline, float fontPixels, float red, float green,
                      float blue);

// Emscripten numbers GL objects from one counter that only goes up: once a
// lost context's objects are deleted, this takes back the numbers above the
// highest still in use, so that its tables stay as long as the live
// context needs however often the context is lost.
void saucersReleaseGLIds();
// 0 when the browser has WebGL turned off altogether (Safari's setting):
// it then has no WebGL interfaces to make a context of.
int saucersWebGLOffered();
// Says, in words, that the game needs WebGL and how to turn it on.
void saucersShowNoWebGL();

// The Controls panel, the Pause and Sound buttons.
void saucersStartPlayerControls();
// The player's settings as the browser keeps them (settings-file lines,
// `*length` bytes of UTF-8, NULs and all), in memory from malloc, or null:
// none kept, or storage refused (private mode, a blocked frame), which the
// Controls panel then says. Text past the settings file's 64 KiB is no
// player's: it is reset, and the page says so.
char* saucersStoredSettings(int* length);
// Keeps them for the next visit; refused, the panel says nothing is kept.
void saucersStoreSettings(const char* text);
// Says under the field that a kept value was left out (`kind` 0) or that
// an address's value was not understood (1), in `text`.
void saucersNoteSetting(int kind, const char* text);
// The notes over the field (any may be empty), and whether the game is
// paused and muted, for the page's buttons.
void saucersShowNotes(const char* centre, const char* notice, const char* corner, int paused, int muted);

// Counts each key given to the game, by its GLUT name, for tests to read.
void saucersCountKey(bool character, int code);

}  // extern "C"

namespace support::web {

// The most pixels the drawing buffer may have; none by default.
void limitDrawingBuffer(double maxPixels);

}  // namespace support::web
