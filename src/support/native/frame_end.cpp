// The notes over the field (Paused, the sound's state for a moment, a speed
// below full, the settings file's problems at start) go last in each frame,
// at the game's swap, so that the game's own drawing is untouched; with no
// note the frame is exactly the game's.
// Then the frame waits for its time, whole, so that it is shown when due.
// What the first frame does not need starts once it is shown.
#include "support/native/native.h"
#include "support/support.h"
#include "support/text/text.h"

namespace support {

namespace {

// The sound's device and the pads.
constexpr int laterStartCount = 4;

struct LaterStarts {
    void (*starts[laterStartCount])() = {};
    int count = 0;
    bool shown = false;
};

LaterStarts later;

}  // namespace

// Once the first frame is shown, or with no room left, at once.
void afterFirstFrame(void (*start)()) {
    if (later.shown || later.count == laterStartCount) {
        start();
        return;
    }
    later.starts[later.count++] = start;
}

void frameShown() {
    if (later.shown) {
        return;
    }
    later.shown = true;
    for (int i = 0; i < later.count; ++i) {
        later.starts[i]();
    }
}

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
