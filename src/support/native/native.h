// What Linux (x11/) and Windows (windows/) share, both of them a window with
// GL of its own and a settings file: the frame pacer, the pads as keys, the
// player's controls from the settings file and the environment, and the end
// of each frame. What they ask of the platform is in platform.h.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "support/controls/controls.h"

namespace support {

// Frame pacing: the game steps once per drawn frame, so the loop is held to
// a steady frame rate rather than left to run as fast as it can.

using PacerClock = std::chrono::steady_clock;

constexpr int defaultFramesPerSecond = 60;
constexpr int maxFramesPerSecond = 1000;

struct FramePacer {
    PacerClock::duration period{};  // zero: unpaced
    PacerClock::time_point deadline{};
    bool started = false;
};

// The rate SAUCERS_FPS asks for: a whole number from 0 (unpaced) to
// maxFramesPerSecond, spaces around it ignored; anything else, or nothing,
// gives the default. Sets
// *malformed, if given, when there was a setting and it was not understood.
int framesPerSecondFrom(const char* setting, bool* malformed = nullptr);

FramePacer makePacer(int framesPerSecond);

// Advances the pacer by one frame and returns when that frame is due.
// Deadlines are absolute, so sleeping late does not accumulate drift; after a
// stall of more than a frame the schedule restarts from `now` instead of
// racing to catch up.
PacerClock::time_point nextFrameDue(FramePacer& pacer, PacerClock::time_point now);

// Sleeps until the next frame of the process's own pacer is due.
void waitForNextFrame();

// The pads as one holder of the game's controls. Plain code.

struct DueKeys {
    GlutKey keys[controlCount * (1 + maxRepeatsAtOnce)];
    int count = 0;
};

// All pads together are one holder of each control: `pads` is what they
// held at the last reading, `wanted` what they hold now. Takes and lets go
// of controls to match and returns the keys due by `nowMs`: each first
// press, then the repeats of what stays held.
DueKeys padKeysDue(HeldControls& controls, PadControls& pads, const PadControls& wanted, double nowMs);

// The player's settings file.

// The start of a file, read without waiting on anything: only a plain file
// is read, never a FIFO or a device. Defined by each platform's room.
enum class FileKind { missing, plain, folder, other, unreadable };
struct FileStart {
    FileKind kind = FileKind::missing;
    std::string bytes;  // plain: its first bytes, up to the number asked for
    std::string words;  // other: what it is ("a FIFO"); unreadable: why
};
FileStart readFileStart(const std::string& path, std::size_t most);

// The settings file at `path` (UTF-8): missing, the defaults and no problem;
// a folder, anything but a plain file, or a file that cannot be read, the
// defaults and a line that says so.
SettingsRead settingsFromFile(const std::string& path);

// The player's own keys, pause, mute and speed: the settings file and the
// environment read once, and each key pressed taken through the bindings.

// Reads the settings file and SAUCERS_SPEED (reporting what is not
// understood, on stderr and in a note over the field for a few seconds from
// the first frame) and tells the mute handler the sound's start state.
void loadPlayerControls();

const PlayState& playState();

// At each frame, before its notes: the settings' note starts at the first.
void startNotesAtFrame(double nowMs);

// A key pressed, by its X name: to the game, or pause, or mute.
void pressNamedKey(const std::string& name);
// Pause, mute, or a game action's key, as a pad's buttons ask.
void doAction(Action action);

double millisecondsNow();

// At the game's swap, before the frame is shown: the notes over the field,
// drawn last so that with none the frame is exactly the game's, then the
// wait until the frame is due.
void finishFrame();

// After each swap: the first one starts what waited for it (afterFirstFrame).
void frameShown();

}  // namespace support
