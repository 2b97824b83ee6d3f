// The page's gamepads read through the shared mapping, so that a pad holds
// the same controls on the page as on the desktop. Plain code, no page: the
// desktop tests check it too.
#pragma once

namespace support {

// One standard-mapping pad's reading. `buttons`: bit 0 the d-pad's left, 1
// its right, 2 and 3 the left and right shoulder buttons, 4 the bottom face
// button. The sticks' x from -1 to 1, the trigger from 0 to 1. `tilt` is
// what the last answer for this pad carried above its first controlCount
// bits (0 for a pad new to the page). Answers the controls held, bit c for
// control c, and above them the pad's new tilt.
int padControlBits(int buttons, float leftX, float rightX, float trigger, int tilt);

}  // namespace support
