// Sound effects: made in code once at start-up and played through OpenAL
// without ever waiting on the device. Knows nothing of the game.
#pragma once

#include <vector>

namespace sound {

// Opens the default device and makes every clip on a thread of its own and
// returns at once; not called, nothing is opened. Sounds asked
// for before the device is ready are skipped. Without a device it says so in
// one line on stderr and plays nothing. The device is closed at exit.
void start();
bool on();  // the device and the clips are ready

// Silences everything, what plays now included, and brings it back, with
// the device left open; may be called before the device is ready.
void setMuted(bool muted);

// Each starts a source and returns; a no-op with sound off. Nothing here
// allocates.
void playShot();
void playVolley(int voices);  // how many fire together, 1 to 50: fuller the more
void playBurst(float pan);    // -1 hard left to 1 hard right
void playPhrase(bool rising);

// The synthesis: mono samples from -1 to 1, with no device involved.
constexpr int sampleRate = 44100;
constexpr int volleyLevels = 5;

enum class Clip { shot, volley1, volley2, volley3, volley4, volley5, burst, rising, falling, count };
constexpr int clipCount = static_cast<int>(Clip::count);

Clip volleyClip(int voices);  // volley1 for up to 10 voices, up to volley5 for 50
std::vector<float> synthesize(Clip clip);

// Keeps the audio system's own error log off stderr; platform code.
void quietAudioSystemLog();

}  // namespace sound
