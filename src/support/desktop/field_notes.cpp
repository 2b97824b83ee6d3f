// The notes over the field (Paused, the sound's state for a moment, a speed
// below full) are drawn last in each frame, at the game's swap, so that the
// game's own drawing is untouched; with no note the frame is exactly the
// game's.
#include <dlfcn.h>

#include "support/desktop/player_controls.h"
#include "support/note_drawing.h"
#include "support/shapes/mesh.h"

// Stands in for freeglut's, which the game calls at the end of its frame.
extern "C" void glutSwapBuffers() {
    static const auto swapBuffers = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    const support::FieldNotes notes = support::fieldNotes(support::playState(), support::millisecondsNow());
    if (support::anyNote(notes)) {
        support::drawFieldNotes(notes);
    }
    if (swapBuffers) {
        swapBuffers();
    }
    support::forgetDrawnSolid();
}
