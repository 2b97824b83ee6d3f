// The notes over the field (Paused, the sound's state for a moment, a speed
// below full, the settings file's problems at start) go last in each frame,
// at the game's swap, so that the game's own drawing is untouched; with no
// note the frame is exactly the game's.
// Then the frame waits for its time, whole, so that it is shown when due.
#include "support/native/native.h"
#include "support/text/text.h"

namespace support {

void finishFrame() {
    const double now = millisecondsNow();
    startNotesAtFrame(now);
    const FieldNotes notes = fieldNotes(playState(), now);
    if (anyNote(notes)) {
        drawFieldNotes(notes);
    }
    waitForNextFrame();
}

}  // namespace support
