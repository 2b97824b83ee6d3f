// Preloaded into the real program: gamepads made of SDL's virtual
// joysticks, plugged, pressed and pulled out by commands, and SDL's start
// made to fail on demand. The game's own SDL calls are watched here.
//
//   SAUCERS_PAD_INIT=fail   the game's SDL_InitSubSystem fails at once
//   SAUCERS_PADS=N          N pads plugged in as soon as SDL has started
//   SAUCERS_PAD_COMMANDS    a FIFO of commands, one a line:
//     plug                  a new pad; answers its number, from 0
//     unplug P
//     button P NAME 0|1     NAME as SDL's mapping names it: a, dpleft, ...
//     axis P NAME VALUE     leftx, rightx, righttrigger ...; -32768 to 32767,
//                           a trigger from -32768 (out) to 32767 (fully in)
//     jitter P NAME LOW HIGH  the axis LOW and HIGH in turn, one at each
//                           reading of the pads, until the next axis or
//                           jitter command
//     reads N               waits until the game has read its pads N more
//                           times (at most 10 s)
//   SAUCERS_PAD_ANSWERS     a file that gets one line per command:
//                           "ok|error MS READS KEYS [PAD]": the monotonic
//                           time in ms when it was done, how many times the
//                           game had read its pads by then, and how many
//                           calls of its keyboard callback came between its
//                           first and last reading
//
// The game reads its pads once a frame, and between two readings it posts
// one redisplay for its step and one for its frame; each call of its
// keyboard callback posts one more. Its special callback posts none.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<long> reads{0};
std::atomic<long> posts{0};
std::atomic<long> keyboardCalls{0};
long postsAtRead = 0;
std::atomic<bool> started{false};
std::vector<SDL_Joystick*> pads;  // by pad number; null once pulled out
struct Jitter {
    std::atomic<SDL_Joystick*> pad{nullptr};
    std::atomic<int> axis{0};
    std::atomic<int> low{0};
    std::atomic<int> high{0};
};
Jitter jitter;

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!joystick) {
        return -1;
    }
    // A trigger's axis rests at its low end, as a real pad's does.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    pads.push_back(joystick);
    return static_cast<int>(pads.size()) - 1;
}

SDL_Joystick* pad(int number) {
    return number >= 0 && number < static_cast<int>(pads.size()) ? pads[number] : nullptr;
}

bool unplug(int number) {
    SDL_Joystick* joystick = pad(number);
    if (!joystick) {
        return false;
    }
    SDL_Joystick* jittering = joystick;
    jitter.pad.compare_exchange_strong(jittering, nullptr);
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_JoystickClose(joystick);
    pads[number] = nullptr;
    return true;
}

bool waitForReads(long count) {
    const long until = reads + count;
    for (int i = 0; i < 10000 && reads < until; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reads >= until;
}

// Returns the pad's number for plug, 0 otherwise; -1 for a failure.
int run(const std::string& line) {
    std::istringstream words(line);
    std::string command, name;
    int number = -1;
    long value = 0;
    words >> command;
    if (command == "reads") {
        words >> value;
        return waitForReads(value) ? 0 : -1;
    }
    if (!started) {
        return -1;
    }
    if (command == "plug") {
        return plug();
    }
    words >> number;
    if (command == "unplug") {
        return unplug(number) ? 0 : -1;
    }
    words >> name >> value;
    SDL_Joystick* joystick = pad(number);
    if (!joystick || !words) {
        return -1;
    }
    if (command == "axis" || command == "jitter") {
        jitter.pad = nullptr;
    }
    if (command == "jitter") {
        long high = 0;
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID || !(words >> high)) {
            return -1;
        }
        jitter.axis = axis;
        jitter.low = static_cast<int>(value);
        jitter.high = static_cast<int>(high);
        jitter.pad = joystick;
        return 0;
    }
    if (command == "button") {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        return button != SDL_CONTROLLER_BUTTON_INVALID &&
                       SDL_JoystickSetVirtualButton(joystick, button, value ? SDL_PRESSED : SDL_RELEASED) == 0
                   ? 0
                   : -1;
    }
    if (command == "axis") {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        return axis != SDL_CONTROLLER_AXIS_INVALID &&
                       SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value)) == 0
                   ? 0
                   : -1;
    }
    return -1;
}

void answer(int file, int result, bool isPlug) {
    char line[96];
    int length = std::snprintf(line, sizeof line, "%s %.3f %ld %ld", result < 0 ? "error" : "ok", nowMs(), reads.load(),
                               keyboardCalls.load());
    if (isPlug && result >= 0) {
        length += std::snprintf(line + length, sizeof line - length, " %d", result);
    }
    line[length++] = '\n';
    if (write(file, line, static_cast<size_t>(length)) < 0) {
        std::perror("virtual_pad: answer");
    }
}

// Open for writing too, so that the FIFO never reads as ended between the
// test's commands.
void serve(std::string commands, std::string answers) {
    const int in = open(commands.c_str(), O_RDWR | O_CLOEXEC);
    const int out = open(answers.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) {
        std::perror("virtual_pad");
        return;
    }
    std::string pending;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        pending.append(buffer, static_cast<size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            answer(out, run(line), line.rfind("plug", 0) == 0);
        }
    }
}

__attribute__((constructor)) void startServing() {
    const char* commands = std::getenv("SAUCERS_PAD_COMMANDS");
    const char* answers = std::getenv("SAUCERS_PAD_ANSWERS");
    if (commands && *commands && answers && *answers) {
        std::thread(serve, std::string(commands), std::string(answers)).detach();
    }
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    const char* init = std::getenv("SAUCERS_PAD_INIT");
    if (init && std::strcmp(init, "fail") == 0) {
        return SDL_SetError("virtual_pad: joystick subsystem refused");
    }
    static const auto initSubSystem = next<int (*)(Uint32)>("SDL_InitSubSystem");
    const int result = initSubSystem(flags);
    if (result == 0 && (flags & (SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER))) {
        const char* count = std::getenv("SAUCERS_PADS");
        for (int i = count ? std::atoi(count) : 0; i > 0; --i) {
            plug();
        }
        started = true;
    }
    return result;
}

extern "C" void SDL_GameControllerUpdate() {
    static const auto update = next<void (*)()>("SDL_GameControllerUpdate");
    const long postsNow = posts;
    if (reads > 0) {
        keyboardCalls += postsNow - postsAtRead - 2;
    }
    postsAtRead = postsNow;
    if (SDL_Joystick* joystick = jitter.pad) {
        SDL_JoystickSetVirtualAxis(joystick, jitter.axis, static_cast<Sint16>(reads % 2 ? jitter.high : jitter.low));
    }
    update();
    ++reads;
}

extern "C" void glutPostRedisplay() {
    static const auto post = next<void (*)()>("glutPostRedisplay");
    ++posts;
    post();
}
