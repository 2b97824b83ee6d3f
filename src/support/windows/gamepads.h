// Gamepads through XInput, loaded at run time: the first of xinput1_4.dll and
// xinput9_1_0.dll there is; without either, keyboard only. Internal to the
// windows room.
#pragma once

#include <windows.h>
#include <xinput.h>

#include "support/native/native.h"

namespace support {

// One XInput pad's state in the shared mapping's terms.
PadReading padReading(const XINPUT_GAMEPAD& pad);

// Reads every pad slot, once per drawn frame, and presses the game's keys
// that are due: first presses, then a held control's repeats. A pad
// plugged in or pulled out is seen at the next reading. While another
// window has the focus the pads hold nothing.
void readGamepads();

}  // namespace support
