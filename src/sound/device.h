// Internal to the sound module: the device's steps, for the code that takes
// them in turn. Any of them may wait on the device, without end where a
// sound server or driver hangs.
#pragma once

namespace sound {

bool openDevice();     // the default device; false without one
bool prepareDevice();  // a context, the clips and the sources on the open device
void beginPlaying();   // from now the play calls reach the device
void closeDevice();    // whatever is open of it; the play calls stop first
void sayNoDevice();    // the one line on stderr

// Opens and prepares the device and returns at once. Desktop: on a thread of
// its own, which closes the device at exit (device_thread.cpp). Browser: at
// the player's first gesture (device_page.cpp).
void startDevice();

}  // namespace sound
