// Internal to the x11 room.
#pragma once

namespace support {

// Ends the process with status 0 when the current window is destroyed by
// another client, whether the notice comes first or an X error on a request
// for the window. freeglut ignores that notice and would spin on without it.
void watchForWindowDestruction();

}  // namespace support
