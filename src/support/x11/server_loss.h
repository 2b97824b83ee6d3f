// Internal to the x11 room.
#pragma once

namespace support {

// From now on a lost connection to the X server ends the process with
// status 1 and one line on stderr, through std::quick_exit: only what
// registered with at_quick_exit runs. SIGPIPE is ignored from then on.
void endOnLostServer();

}  // namespace support
