// Windows' own audio through waveOut: 16-bit stereo at the clips' rate, a
// few short buffers kept queued, each mixed again as the device hands it
// back, on a thread of its own. Opening fails at once without a device.
#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "sound/device.h"
#include "sound/mixed.h"
#include "sound/sound.h"

namespace sound {

namespace {

// 20 ms a buffer, four queued: a sound starts within about 80 ms of its
// cue, and a late wake of the thread does not run the device dry.
constexpr int bufferFrames = sampleRate / 50;
constexpr int bufferCount = 4;

struct WaveOut {
    HWAVEOUT device = nullptr;
    HANDLE wake = nullptr;
    WAVEHDR headers[bufferCount] = {};
    std::int16_t samples[bufferCount][bufferFrames * mixerChannels] = {};
    std::atomic<bool> stopping{false};
    std::thread mixing;
};

WaveOut& out = *new WaveOut;

void queueBuffer(WAVEHDR& header) {
    mix(playMixer(), reinterpret_cast<std::int16_t*>(header.lpData), bufferFrames);
    waveOutWrite(out.device, &header, sizeof header);
}

void mixWhileOpen() {
    while (!out.stopping.load(std::memory_order_acquire)) {
        WaitForSingleObject(out.wake, INFINITE);
        for (WAVEHDR& header : out.headers) {
            if ((header.dwFlags & WHDR_DONE) && !out.stopping.load(std::memory_order_acquire)) {
                queueBuffer(header);
            }
        }
    }
}

}  // namespace

bool openDevice() {
    out.wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = mixerChannels;
    format.nSamplesPerSec = sampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return out.wake && waveOutOpen(&out.device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(out.wake), 0,
                                   CALLBACK_EVENT) == MMSYSERR_NOERROR;
}

bool prepareDevice() {
    makeMixedClips();
    for (int i = 0; i < bufferCount; ++i) {
        WAVEHDR& header = out.headers[i];
        header.lpData = reinterpret_cast<LPSTR>(out.samples[i]);
        header.dwBufferLength = sizeof out.samples[i];
        if (waveOutPrepareHeader(out.device, &header, sizeof header) != MMSYSERR_NOERROR) {
            return false;
        }
    }
    for (WAVEHDR& header : out.headers) {
        queueBuffer(header);
    }
    out.mixing = std::thread(mixWhileOpen);
    return true;
}

void closeDevice() {
    endPlaying();
    if (out.mixing.joinable()) {
        out.stopping.store(true, std::memory_order_release);
        SetEvent(out.wake);
        out.mixing.join();
    }
    if (out.device) {
        waveOutReset(out.device);
        for (WAVEHDR& header : out.headers) {
            if (header.dwFlags & WHDR_PREPARED) {
                waveOutUnprepareHeader(out.device, &header, sizeof header);
            }
        }
        waveOutClose(out.device);
        out.device = nullptr;
    }
}

}  // namespace sound
