#include "support/x11/gamepads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "support/native/native.h"
#include "support/platform.h"
#include "support/x11/keyboard_focus.h"
#include "support/x11/sdl_library.h"

namespace support {

namespace {

constexpr float axisFull = 32767.0f;

struct Gamepads {
    std::vector<SDL_GameController*> open;
    std::map<SDL_JoystickID, PadTilt> tilts;
    HeldControls controls;
    PadControls held;
    bool startHeld = false;
};

Gamepads pads;
// Set by the starting thread once SDL's start has returned.
std::atomic<bool> started{false};
const SdlCalls* sdl = nullptr;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float axis(SDL_GameController* pad, SDL_GameControllerAxis which) {
    return std::max(-1.0f, sdl->gameControllerGetAxis(pad, which) / axisFull);
}

bool button(SDL_GameController* pad, SDL_GameControllerButton which) {
    return sdl->gameControllerGetButton(pad, which) != 0;
}

PadReading reading(SDL_GameController* pad) {
    PadReading r;
    r.dpadLeft = button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    r.dpadRight = button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    r.leftShoulder = button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    r.rightShoulder = button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    r.south = button(pad, SDL_CONTROLLER_BUTTON_A);
    r.start = button(pad, SDL_CONTROLLER_BUTTON_START);
    r.leftX = axis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    r.rightX = axis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    r.rightTrigger = axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return r;
}

SDL_JoystickID idOf(SDL_GameController* pad) { return sdl->joystickInstanceId(sdl->gameControllerGetJoystick(pad)); }

bool isOpen(SDL_JoystickID id) {
    return std::any_of(pads.open.begin(), pads.open.end(), [id](SDL_GameController* pad) { return idOf(pad) == id; });
}

// A pad pulled out is closed, which lets go of what it held at the next
// reading.
void dropUnplugged() {
    const auto unplugged = std::remove_if(pads.open.begin(), pads.open.end(), [](SDL_GameController* pad) {
        if (sdl->gameControllerGetAttached(pad)) {
            return false;
        }
        pads.tilts.erase(idOf(pad));
        sdl->gameControllerClose(pad);
        return true;
    });
    pads.open.erase(unplugged, pads.open.end());
}

void openPlugged() {
    const int count = sdl->numJoysticks();
    for (int i = 0; i < count; ++i) {
        if (isOpen(sdl->joystickGetDeviceInstanceId(i)) || !sdl->isGameController(i)) {
            continue;
        }
        if (SDL_GameController* pad = sdl->gameControllerOpen(i)) {
            pads.open.push_back(pad);
        }
    }
}

// SDL's start can wait for ever on a session bus that never answers; the
// thread is then left there, and exit does not wait for it.
void startSdl() {
    sdl = loadSdl();
    if (!sdl) {
        return;
    }
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    // The pads' state is read, never their events: none is queued.
    for (Uint32 type = SDL_JOYAXISMOTION; type < SDL_FINGERDOWN; ++type) {
        sdl->eventState(type, SDL_IGNORE);
    }
    started.store(true, std::memory_order_release);
}

}  // namespace

void startGamepads() {
    try {
        std::thread(startSdl).detach();
    } catch (const std::system_error&) {
        // No thread: no pads, as where SDL cannot start.
    }
}

void readGamepads() {
    if (!started.load(std::memory_order_acquire)) {
        return;
    }
    sdl->gameControllerUpdate();
    dropUnplugged();
    openPlugged();
    // While the player types elsewhere the pads hold nothing: what they
    // held is let go, as when the focus leaves the page.
    PadControls wanted;
    bool start = false;
    if (!pads.open.empty() && gameHasKeyboardFocus()) {
        for (SDL_GameController* pad : pads.open) {
            const PadReading now = reading(pad);
            addPad(wanted, padControls(now, pads.tilts[idOf(pad)]));
            start = start || now.start;
        }
    }
    if (start && !pads.startHeld) {
        doAction(Action::pause);
    }
    pads.startHeld = start;
    // Held through a pause, a control takes up its repeats after it.
    const DueKeys due = padKeysDue(pads.controls, pads.held, wanted, nowMs());
    if (!gameTakesKeys(playState())) {
        return;
    }
    for (int k = 0; k < due.count; ++k) {
        pressGameKey(due.keys[k]);
    }
}

}  // namespace support
