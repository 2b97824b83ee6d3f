// SDL, loaded when the pads start rather than with the program: its
// libraries are about as many as all the others together, and the first
// frame needs none of them. Internal to the x11 room.
#pragma once

#include <SDL.h>

namespace support {

// The SDL calls the pads make.
struct SdlCalls {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_EventState) eventState;
    decltype(&SDL_GameControllerUpdate) gameControllerUpdate;
    decltype(&SDL_NumJoysticks) numJoysticks;
    decltype(&SDL_JoystickGetDeviceInstanceID) joystickGetDeviceInstanceId;
    decltype(&SDL_IsGameController) isGameController;
    decltype(&SDL_GameControllerOpen) gameControllerOpen;
    decltype(&SDL_GameControllerGetAttached) gameControllerGetAttached;
    decltype(&SDL_GameControllerClose) gameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) gameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) joystickInstanceId;
    decltype(&SDL_GameControllerGetAxis) gameControllerGetAxis;
    decltype(&SDL_GameControllerGetButton) gameControllerGetButton;
};

// Loads SDL and finds its calls; null where SDL or one of them is missing.
const SdlCalls* loadSdl();

}  // namespace support
