// The device's own thread on the desktop. Opening a device can wait without
// end (a hung sound server or driver), and so can closing one: the window
// never waits for the open, and exit waits for the close only a short while.
// The thread opens and prepares the device, then waits for exit and closes
// it. Exit leaves behind a thread still opening, or one that does not close
// in time, and then ends the process at once; a device that opens after exit
// began is never used.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "sound/device.h"

namespace sound {
namespace {

enum class Stage { opening, open, closed };

struct DeviceThread {
    std::mutex lock;
    std::condition_variable changed;
    Stage stage = Stage::opening;
    bool exiting = false;
    std::thread thread;
};

// Never destroyed: a thread left behind at exit may still wake and use it.
DeviceThread& device = *new DeviceThread;

// A device that behaves closes within a few milliseconds.
constexpr std::chrono::milliseconds closeWait{250};

// False when exit began during the open: the device is left alone.
bool keepOpenedDevice() {
    std::lock_guard<std::mutex> hold(device.lock);
    if (device.exiting) {
        return false;
    }
    device.stage = Stage::open;
    return true;
}

void waitForExit() {
    std::unique_lock<std::mutex> hold(device.lock);
    device.changed.wait(hold, [] { return device.exiting; });
}

void markClosed() {
    std::lock_guard<std::mutex> hold(device.lock);
    device.stage = Stage::closed;
    device.changed.notify_all();
}

void runDevice() {
    const bool opened = openDevice();
    if (!keepOpenedDevice()) {
        return;
    }
    if (opened && prepareDevice()) {
        beginPlaying();
        waitForExit();
    } else {
        sayNoDevice();
    }
    closeDevice();
    markClosed();
}

// Whether the rest of an exit may run. Not while the thread is still in
// the sound library's open: the library's own clean-up at exit would free
// what the open is using. Nor while it is stuck in closing the device, whose
// own buffered writes (the wave driver's file) exit would flush, and wait on.
bool finish() {
    std::unique_lock<std::mutex> hold(device.lock);
    device.exiting = true;
    device.changed.notify_all();
    if (device.stage == Stage::opening) {
        hold.unlock();
        device.thread.detach();
        return false;
    }
    const bool closed = device.changed.wait_for(hold, closeWait, [] { return device.stage == Stage::closed; });
    hold.unlock();
    if (!closed) {
        device.thread.detach();
        return false;
    }
    device.thread.join();
    return true;
}

#if defined(__GLIBC__)
// A quick exit flushes nothing.
void finishAtQuickExit() { finish(); }

// on_exit, unlike atexit, gives the status to end with at once.
void finishAtExit(int status, void*) {
    if (!finish()) {
        std::fflush(stdout);
        _exit(status);
    }
}
#else
void finishAtExit() { finish(); }
#endif

}  // namespace

void startDevice() {
    try {
        device.thread = std::thread(runDevice);
    } catch (const std::system_error&) {
        std::fputs("saucers: no thread for sound; sound is off\n", stderr);
        return;
    }
#if defined(__GLIBC__)
    on_exit(finishAtExit, nullptr);
    // A quick exit (the X server lost) closes the device too.
    std::at_quick_exit(finishAtQuickExit);
#else
    std::atexit(finishAtExit);
#endif
}

}  // namespace sound
