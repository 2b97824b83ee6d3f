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

// Desktop: opens and prepares the device on a thread of its own and returns
// at once; the thread closes the device at exit (device_thread.cpp).
void startDeviceThread();

}  // namespace sound
