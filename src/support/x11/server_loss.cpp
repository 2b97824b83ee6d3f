// Xlib's own handler for a lost X server prints its line and calls exit,
// whose handlers then touch the dead connection: freeglut's closes the
// display, and Mesa's clean-up of it reports a missing extension, a second
// line that misleads. So the line here is ours and the exit a quick one.
#include "support/x11/server_loss.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>

namespace support {

namespace {

// A server killed or shut down, or a client killed by it, shows as EPIPE
// or ECONNRESET, as EAGAIN from the last non-blocking read, or as no error
// at all when the end of the stream was read or the failed write was long
// ago: the connection is simply gone. Anything else is a fault worth its name.
bool connectionGone(int error) { return error == 0 || error == EPIPE || error == ECONNRESET || error == EAGAIN; }

int endProcess(Display* display) {
    const int error = errno;
    if (connectionGone(error)) {
        std::fprintf(stderr, "saucers: lost the connection to the X server %s\n", DisplayString(display));
    } else {
        std::fprintf(stderr, "saucers: lost the connection to the X server %s: %s\n", DisplayString(display),
                     std::strerror(error));
    }
    std::quick_exit(1);
}

}  // namespace

void endOnLostServer() {
    // A write to a connection the server has closed raises SIGPIPE, which
    // would end the process silently before Xlib could see the error.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(endProcess);
}

}  // namespace support
