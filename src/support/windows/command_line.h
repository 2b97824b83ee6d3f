// GLUT's own options on the command line, read as freeglut reads them on
// Linux. Plain code. Internal to the windows room.
#pragma once

namespace support {

// What -geometry WIDTHxHEIGHT+X+Y asked for; a part not given is -1, as
// GLUT reports it.
struct AskedGeometry {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
};

// X's geometry string: "800x400", "+10+20", "800x400-0+0" (a minus counts
// from the right or bottom edge, which needs the screen: kept apart). False
// when it is not one.
struct Geometry {
    int width = -1;
    int height = -1;
    int x = 0;
    int y = 0;
    bool xGiven = false;
    bool yGiven = false;
    bool xFromRight = false;
    bool yFromBottom = false;
};
bool parseGeometry(const char* text, Geometry& geometry);

// Takes GLUT's options (-geometry and its value; -display and others that
// mean nothing on Windows, with theirs) out of argv, as glutInit does, and
// returns the last -geometry given.
Geometry takeGlutOptions(int* argc, char** argv);

// Where the window goes on a screen (the work area) of the given size.
AskedGeometry placeOnScreen(const Geometry& geometry, int screenWidth, int screenHeight);

}  // namespace support
