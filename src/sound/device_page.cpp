// The browser's device. A page may start audio only from a player's gesture,
// and an audio context made before one is held back with a warning on the
// console: so the device is opened in the first key press, click or touch,
// which then plays as any other. No threads in the page, and no sound server
// to hang.
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "sound/device.h"

namespace sound {

namespace {

// Events that count as a gesture in browsers; a touch counts as it ends.
EM_JS(void, openAtFirstGesture, (), {
    var events = ['keydown', 'mousedown', 'pointerup', 'touchend'];
    var open = function () {
        events.forEach(function (type) { window.removeEventListener(type, open, true); });
        if (!ABORT) _saucersOpenSound();
    };
    events.forEach(function (type) { window.addEventListener(type, open, true); });
});

// Once play has begun the browser may still suspend the audio: iOS does for
// a call, an alarm or another app, and calls it interrupted. Any later key,
// tap or click resumes it, as does the page coming back into view, which
// follows a gesture.
EM_JS(void, resumeAfterInterruptions, (), {
    var resume = function () {
        if (ABORT) return;
        for (var id in AL.contexts) {
            var audio = AL.contexts[id] && AL.contexts[id].audioCtx;
            if (audio && audio.state !== 'running' && audio.state !== 'closed') audio.resume().catch(function () {});
        }
    };
    ['keydown', 'pointerdown', 'pointerup', 'touchend', 'click'].forEach(function (type) {
        window.addEventListener(type, resume, true);
    });
    document.addEventListener('visibilitychange', function () {
        if (!document.hidden) resume();
    });
});

}  // namespace

void startDevice() {
    std::atexit(closeDevice);
    openAtFirstGesture();
}

}  // namespace sound

extern "C" EMSCRIPTEN_KEEPALIVE void saucersOpenSound() {
    using namespace sound;
    if (openDevice() && prepareDevice()) {
        beginPlaying();
        resumeAfterInterruptions();
        return;
    }
    closeDevice();
    sayNoDevice();
}
