// How dense the screen is, as the desktop says. Internal to the x11 room.
#pragma once

namespace support {

// Screen pixels to a pixel of a 96-dpi screen, from an Xft.dpi value (GTK
// and Qt scale by the same resource): dpi / 96 for a number above 96, at
// most maxDensity; 1 for anything else, a missing value included.
constexpr double maxDensity = 16.0;
double densityFromXftDpi(const char* value);

// The density of the display that freeglut opened (the one named by
// -display, or else by DISPLAY), read from its X resources.
double screenDensity();

}  // namespace support
