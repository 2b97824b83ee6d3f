#include "support/windows/gamepads.h"

#include <chrono>
#include <initializer_list>

#include "support/native/native.h"
#include "support/platform.h"
#include "support/windows/glut_window.h"

namespace support {

namespace {

using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

constexpr float stickFull = 32767.0f;
constexpr float triggerFull = 255.0f;
// A slot found empty is asked again only this often: XInput's answer for
// an empty slot is slow on real Windows.
constexpr double emptySlotWaitMs = 1000.0;

struct Gamepads {
    bool loaded = false;
    GetState getState = nullptr;
    // Means something only while the slot's empty flag is set; with the flag clear at the start,
    // every slot is asked at the first reading.
    double emptySince[XUSER_MAX_COUNT] = {};
    bool empty[XUSER_MAX_COUNT] = {};
    PadTilt tilts[XUSER_MAX_COUNT];
    HeldControls controls;
    PadControls held;
    bool startHeld = false;
};

Gamepads pads;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A SHORT runs from -32768 to 32767, so each side has its own divisor: -32768 gives exactly -1 and
// 32767 exactly 1.
float stick(SHORT value) { return value < 0 ? value / (stickFull + 1.0f) : value / stickFull; }

void load() {
    // Set before the search, so that a machine without either library is not searched again every
    // frame.
    pads.loaded = true;
    for (const char* library : {"xinput1_4.dll", "xinput9_1_0.dll"}) {
        if (const HMODULE module = LoadLibraryA(library)) {
            pads.getState = reinterpret_cast<GetState>(reinterpret_cast<void*>(GetProcAddress(module, "XInputGetState")));
            if (pads.getState) {
                return;
            }
            // Only a library lacking the function is let go; the one found stays loaded, since
            // getState points into it.
            FreeLibrary(module);
        }
    }
}

}  // namespace

PadReading padReading(const XINPUT_GAMEPAD& pad) {
    PadReading r;
    r.dpadLeft = (pad.wButtons & XINPUT_GAMEPAD_DPAD_LEFT) != 0;
    r.dpadRight = (pad.wButtons & XINPUT_GAMEPAD_DPAD_RIGHT) != 0;
    r.leftShoulder = (pad.wButtons & XINPUT_GAMEPAD_LEFT_SHOULDER) != 0;
    r.rightShoulder = (pad.wButtons & XINPUT_GAMEPAD_RIGHT_SHOULDER) != 0;
    r.south = (pad.wButtons & XINPUT_GAMEPAD_A) != 0;
    r.start = (pad.wButtons & XINPUT_GAMEPAD_START) != 0;
    r.leftX = stick(pad.sThumbLX);
    r.rightX = stick(pad.sThumbRX);
    r.rightTrigger = pad.bRightTrigger / triggerFull;
    return r;
}

void readGamepads() {
    if (!pads.loaded) {
        load();
    }
    if (!pads.getState) {
        return;
    }
    const double now = nowMs();
    PadControls wanted;
    bool start = false;
    // While the player is in another window the pads hold nothing: what
    // they held is let go, as on Linux.
    const bool focused = GetForegroundWindow() == glutWindow();
    for (DWORD slot = 0; focused && slot < XUSER_MAX_COUNT; ++slot) {
        if (pads.empty[slot] && now - pads.emptySince[slot] < emptySlotWaitMs) {
            continue;
        }
        XINPUT_STATE state{};
        pads.empty[slot] = pads.getState(slot, &state) != ERROR_SUCCESS;
        if (pads.empty[slot]) {
            pads.emptySince[slot] = now;
            pads.tilts[slot] = PadTilt{};
            continue;
        }
        const PadReading reading = padReading(state.Gamepad);
        addPad(wanted, padControls(reading, pads.tilts[slot]));
        start = start || reading.start;
    }
    if (start && !pads.startHeld) {
        doAction(Action::pause);
    }
    pads.startHeld = start;
    // Held through a pause, a control takes up its repeats after it.
    const DueKeys due = padKeysDue(pads.controls, pads.held, wanted, now);
    if (!gameTakesKeys(playState())) {
        return;
    }
    for (int i = 0; i < due.count; ++i) {
        pressGameKey(due.keys[i]);
    }
}

}  // namespace support
