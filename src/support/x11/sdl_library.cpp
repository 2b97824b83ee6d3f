#include "support/x11/sdl_library.h"

#include <dlfcn.h>

namespace support {

namespace {

// The soname of every SDL 2 release.
constexpr const char* sdlLibrary = "libSDL2-2.0.so.0";

SdlCalls calls;

// A definition the program was started with (a preloaded library) comes
// first, as it would for a call linked in.
template <typename Call>
bool find(void* library, const char* name, Call& call) {
    void* found = dlsym(RTLD_DEFAULT, name);
    if (!found) {
        found = dlsym(library, name);
    }
    call = reinterpret_cast<Call>(found);
    return found != nullptr;
}

}  // namespace

const SdlCalls* loadSdl() {
    void* library = dlopen(sdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return nullptr;
    }
    const bool found = find(library, "SDL_SetHint", calls.setHint) &&
                       find(library, "SDL_InitSubSystem", calls.initSubSystem) &&
                       find(library, "SDL_EventState", calls.eventState) &&
                       find(library, "SDL_GameControllerUpdate", calls.gameControllerUpdate) &&
                       find(library, "SDL_NumJoysticks", calls.numJoysticks) &&
                       find(library, "SDL_JoystickGetDeviceInstanceID", calls.joystickGetDeviceInstanceId) &&
                       find(library, "SDL_IsGameController", calls.isGameController) &&
                       find(library, "SDL_GameControllerOpen", calls.gameControllerOpen) &&
                       find(library, "SDL_GameControllerGetAttached", calls.gameControllerGetAttached) &&
                       find(library, "SDL_GameControllerClose", calls.gameControllerClose) &&
                       find(library, "SDL_GameControllerGetJoystick", calls.gameControllerGetJoystick) &&
                       find(library, "SDL_JoystickInstanceID", calls.joystickInstanceId) &&
                       find(library, "SDL_GameControllerGetAxis", calls.gameControllerGetAxis) &&
                       find(library, "SDL_GameControllerGetButton", calls.gameControllerGetButton);
    return found ? &calls : nullptr;
}

}  // namespace support
