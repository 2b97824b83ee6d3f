/*
 * Turns a seeded generator into steps and plays them on the game's callbacks. randomStep draws an
 * action by weight and fills in its code, reading the game's state only when the pilot is drawn;
 * perform then makes the call and draws the mouse position from the same generator. A replay
 * therefore needs the same seed, mixes and order of calls, and an added or dropped draw changes
 * everything after it.
 */
#include "random_play.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include <GL/freeglut.h>

#include "game/game.h"

namespace {

constexpr unsigned char escapeKey = 27;
constexpr float fieldEdge = 20.0f;

const int specialCodes[] = {
    GLUT_KEY_F1,      GLUT_KEY_F2,       GLUT_KEY_F3,     GLUT_KEY_F4,       GLUT_KEY_F5,      GLUT_KEY_F6,
    GLUT_KEY_F7,      GLUT_KEY_F8,       GLUT_KEY_F9,     GLUT_KEY_F10,      GLUT_KEY_F11,     GLUT_KEY_F12,
    GLUT_KEY_LEFT,    GLUT_KEY_UP,       GLUT_KEY_RIGHT,  GLUT_KEY_DOWN,     GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN,
    GLUT_KEY_HOME,    GLUT_KEY_END,      GLUT_KEY_INSERT, GLUT_KEY_NUM_LOCK, GLUT_KEY_BEGIN,   GLUT_KEY_DELETE,
    GLUT_KEY_SHIFT_L, GLUT_KEY_SHIFT_R,  GLUT_KEY_CTRL_L, GLUT_KEY_CTRL_R,   GLUT_KEY_ALT_L,   GLUT_KEY_ALT_R,
    GLUT_KEY_SUPER_L, GLUT_KEY_SUPER_R,
    // Codes no header names.
    0, -1, 13, 27, 0x63, 0x78, 0x100, INT_MIN, INT_MAX,
};

Action pickAction(std::mt19937_64& rng, const Mix& mix) {
    // The roll walks down the weights. With pilotedMix a roll of 52 loses 40 and then 10, and the
    // 2 left is under 3, so it gives AnyKey.
    unsigned roll = pick(rng, 100);
    for (unsigned a = 0; a < actionCount; ++a) {
        if (roll < mix.weights[a]) {
            return static_cast<Action>(a);
        }
        roll -= mix.weights[a];
    }
    return Idle;
}

// One key toward a vertical shot that meets the lowest saucer; idle while waiting.
Step pilotStep() {
    constexpr float shotSpeed = 0.5f;
    constexpr float fleetSpeed = 0.1f;
    constexpr float fireWindow = 0.3f;
    const Ship* target = nullptr;
    for (const Ship* ship : fleet) {
        if (ship->active && (!target || ship->position.y < target->position.y)) {
            target = ship;
        }
    }
    if (!target) {
        return {Idle, 0};
    }
    if (player.heading > 0.0f) {
        return {Special, GLUT_KEY_RIGHT};
    }
    if (player.heading < 0.0f) {
        return {Special, GLUT_KEY_LEFT};
    }
    // Steps until a shot fired now reaches the saucer's height. A saucer at x 3, y 10 with
    // fleetDirection 1 gives a flight of 20 and a meeting point of 5.
    const float flight = target->position.y / shotSpeed;
    const float meet = target->position.x + static_cast<float>(fleetDirection) * fleetSpeed * flight;
    const float want = std::clamp(std::round(meet), -fieldEdge, fieldEdge);
    if (player.position.x < want) {
        return {GameKey, 'd'};
    }
    if (player.position.x > want) {
        return {GameKey, 'a'};
    }
    // Measured from the unrounded meeting point: at 4.6 the cannon stands at 5, which is 0.4 off,
    // so it idles until the fleet has moved closer.
    if (!player.projectile && std::fabs(meet - player.position.x) < fireWindow) {
        return {GameKey, ' '};
    }
    return {Idle, 0};
}

}  // namespace

// Plain modulo, not a std distribution: a seed replays the same on any library.
unsigned pick(std::mt19937_64& rng, unsigned n) { return static_cast<unsigned>(rng() % n); }

Step randomStep(std::mt19937_64& rng, const Mix& mix) {
    static const unsigned char gameKeys[] = {'a', 'd', ' '};
    const Action a = pickAction(rng, mix);
    switch (a) {
    case AnyKey: {
        // 255 values cover every byte but Escape: 26 stays 26, 27 becomes 28 and 254 becomes 255.
        const unsigned code = pick(rng, 255);
        return {AnyKey, static_cast<int>(code >= escapeKey ? code + 1 : code)};
    }
    case GameKey:
        return {GameKey, gameKeys[pick(rng, 3)]};
    case Special:
        return {Special, specialCodes[pick(rng, sizeof specialCodes / sizeof specialCodes[0])]};
    case Pilot:
        return pilotStep();
    default:
        return {a, 0};
    }
}

void perform(const Step& step, std::mt19937_64& rng) {
    constexpr unsigned mouseRange = 4000;
    // Both coordinates run from -2000 to 1999 and are drawn for every step, used or not, so each
    // call takes two draws whatever the action.
    const int mouseX = static_cast<int>(pick(rng, mouseRange)) - 2000;
    const int mouseY = static_cast<int>(pick(rng, mouseRange)) - 2000;
    switch (step.action) {
    case Idle:
        idle();
        break;
    case Display:
        display();
        break;
    case AnyKey:
    case GameKey:
        keyboard(static_cast<unsigned char>(step.code), mouseX, mouseY);
        break;
    case Special:
        special(step.code, mouseX, mouseY);
        break;
    default:
        break;
    }
}

const char* actionName(Action action) {
    static const char* const names[actionCount] = {"idle", "display", "keyboard", "keyboard", "special", "pilot"};
    return names[action];
}

std::vector<int> specialKeyCodes() { return {std::begin(specialCodes), std::end(specialCodes)}; }
