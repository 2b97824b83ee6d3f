// Which keys do what: each action is bound to one or more keys by name (see
// key_names.h), today's keys unless the player chose others, and a key
// pressed turns into what the game should see. Plain code, every platform's.
#pragma once

#include <string>
#include <vector>

#include "support/glut_key.h"

namespace support {

enum class Action { moveLeft, moveRight, barrelLeft, barrelRight, fire, pause, mute, count };
constexpr int actionCount = static_cast<int>(Action::count);

// As the settings file names them: left, right, barrel-left, barrel-right,
// fire, pause, mute.
const char* actionName(Action action);
// Any case; Action::count when there is no such action.
Action actionNamed(const std::string& name);

struct KeyBindings {
    std::vector<std::string> keys[actionCount];
};

// a, d, Left, Right, space; p and Pause; m.
KeyBindings defaultBindings();

// Escape quits and F11 toggles fullscreen, whatever the bindings say.
bool isReservedKey(const std::string& key);

// The action the key is bound to, or Action::count.
Action boundAction(const KeyBindings& bindings, const std::string& key);

// Why `key` cannot be bound to `action` as things stand (it is reserved, or
// already another action's: the message names the key and both actions),
// or empty when it can.
std::string bindingRefusal(const KeyBindings& bindings, Action action, const std::string& key);

// Gives the action exactly these keys, unless one of them is refused (or
// there is none): then nothing changes and the refusal is returned.
std::string rebind(KeyBindings& bindings, Action action, const std::vector<std::string>& keys);

enum class KeyEffect { none, gameKey, pause, mute };

struct KeyOutcome {
    KeyEffect effect;
    GlutKey key;  // for gameKey: what the game receives
};

// What a pressed key does. Escape always reaches the game (it quits); a key
// bound to a game action reaches it as that action's own key; a default key
// left unbound does nothing.
KeyOutcome translateKey(const KeyBindings& bindings, const std::string& key);

// The bindings as settings-file lines, one an action ("left = a, j").
std::string bindingLines(const KeyBindings& bindings);

}  // namespace support
