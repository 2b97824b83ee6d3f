#include "support/desktop/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "support/desktop/game_keys.h"
#include "support/desktop/pad_controls.h"

namespace support {

namespace {

constexpr float axisFull = 32767.0f;

struct Gamepads {
    bool started = false;
    std::vector<SDL_GameController*> open;
    std::map<SDL_JoystickID, PadTilt> tilts;
    HeldControls controls;
    PadControls held;
};

Gamepads pads;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float axis(SDL_GameController* pad, SDL_GameControllerAxis which) {
    return std::max(-1.0f, SDL_GameControllerGetAxis(pad, which) / axisFull);
}

bool button(SDL_GameController* pad, SDL_GameControllerButton which) {
    return SDL_GameControllerGetButton(pad, which) != 0;
}

PadReading reading(SDL_GameController* pad) {
    PadReading r;
    r.dpadLeft = button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    r.dpadRight = button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    r.leftShoulder = button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    r.rightShoulder = button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    r.south = button(pad, SDL_CONTROLLER_BUTTON_A);
    r.leftX = axis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    r.rightX = axis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    r.rightTrigger = axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return r;
}

SDL_JoystickID idOf(SDL_GameController* pad) { return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)); }

bool isOpen(SDL_JoystickID id) {
    return std::any_of(pads.open.begin(), pads.open.end(), [id](SDL_GameController* pad) { return idOf(pad) == id; });
}

// A pad pulled out is closed, which lets go of what it held at the next
// reading.
void dropUnplugged() {
    const auto unplugged = std::remove_if(pads.open.begin(), pads.open.end(), [](SDL_GameController* pad) {
        if (SDL_GameControllerGetAttached(pad)) {
            return false;
        }
        pads.tilts.erase(idOf(pad));
        SDL_GameControllerClose(pad);
        return true;
    });
    pads.open.erase(unplugged, pads.open.end());
}

void openPlugged() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (isOpen(SDL_JoystickGetDeviceInstanceID(i)) || !SDL_IsGameController(i)) {
            continue;
        }
        if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
            pads.open.push_back(pad);
        }
    }
}

}  // namespace

void startGamepads() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    // The pads' state is read, never their events: none is queued.
    for (Uint32 type = SDL_JOYAXISMOTION; type < SDL_FINGERDOWN; ++type) {
        SDL_EventState(type, SDL_IGNORE);
    }
    pads.started = true;
}

void readGamepads() {
    if (!pads.started) {
        return;
    }
    SDL_GameControllerUpdate();
    dropUnplugged();
    openPlugged();
    PadControls wanted;
    for (SDL_GameController* pad : pads.open) {
        addPad(wanted, padControls(reading(pad), pads.tilts[idOf(pad)]));
    }
    const DueKeys due = padKeysDue(pads.controls, pads.held, wanted, nowMs());
    for (int k = 0; k < due.count; ++k) {
        pressGameKey(due.keys[k]);
    }
}

}  // namespace support
