// XInput for the Windows tests, which Wine loads in place of its own from
// the program's folder: pad 0 holds the buttons a file names (XInput's bits
// as a decimal number), read at every call; no file, no pad.
#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <cstdlib>

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, XINPUT_STATE* state) {
    static DWORD packet = 0;
    const char* path = std::getenv("SAUCERS_PAD_FILE");
    std::FILE* file = slot == 0 && path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    unsigned buttons = 0;
    const bool read = std::fscanf(file, "%u", &buttons) == 1;
    std::fclose(file);
    if (!read) {
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    *state = XINPUT_STATE{};
    state->dwPacketNumber = ++packet;
    state->Gamepad.wButtons = static_cast<WORD>(buttons);
    return ERROR_SUCCESS;
}
