#include "support/controls/controls.h"

#include <algorithm>

#include <strings.h>


namespace support {

namespace {

const char* const actionNames[actionCount] = {"left", "right", "barrel-left", "barrel-right", "fire", "pause", "mute"};

constexpr const char* escapeKey = "Escape";
constexpr const char* fullscreenKey = "F11";
constexpr GlutKey escapeCharacter{KeyKind::character, 27};

bool isGameAction(Action action) { return static_cast<int>(action) < controlCount; }

}  // namespace

const char* actionName(Action action) {
    const int index = static_cast<int>(action);
    return index >= 0 && index < actionCount ? actionNames[index] : "";
}

Action actionNamed(const std::string& name) {
    for (int a = 0; a < actionCount; ++a) {
        if (strcasecmp(name.c_str(), actionNames[a]) == 0) {
            return static_cast<Action>(a);
        }
    }
    return Action::count;
}

KeyBindings defaultBindings() {
    KeyBindings bindings;
    bindings.keys[static_cast<int>(Action::moveLeft)] = {"a"};
    bindings.keys[static_cast<int>(Action::moveRight)] = {"d"};
    bindings.keys[static_cast<int>(Action::barrelLeft)] = {"Left"};
    bindings.keys[static_cast<int>(Action::barrelRight)] = {"Right"};
    bindings.keys[static_cast<int>(Action::fire)] = {"space"};
    bindings.keys[static_cast<int>(Action::pause)] = {"p", "Pause"};
    bindings.keys[static_cast<int>(Action::mute)] = {"m"};
    return bindings;
}

bool isReservedKey(const std::string& key) { return key == escapeKey || key == fullscreenKey; }

Action boundAction(const KeyBindings& bindings, const std::string& key) {
    for (int a = 0; a < actionCount; ++a) {
        const std::vector<std::string>& keys = bindings.keys[a];
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            return static_cast<Action>(a);
        }
    }
    return Action::count;
}

std::string bindingRefusal(const KeyBindings& bindings, Action action, const std::string& key) {
    if (key == escapeKey) {
        return std::string("Escape always quits, so it cannot be ") + actionName(action);
    }
    if (key == fullscreenKey) {
        return std::string("F11 turns fullscreen on and off, so it cannot be ") + actionName(action);
    }
    const Action owner = boundAction(bindings, key);
    if (owner != Action::count && owner != action) {
        return key + " is already " + actionName(owner) + ", so it cannot be " + actionName(action) + " too";
    }
    return {};
}

std::string rebind(KeyBindings& bindings, Action action, const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return std::string("no key for ") + actionName(action);
    }
    for (const std::string& key : keys) {
        std::string refusal = bindingRefusal(bindings, action, key);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    std::vector<std::string>& bound = bindings.keys[static_cast<int>(action)];
    bound.clear();
    for (const std::string& key : keys) {
        if (std::find(bound.begin(), bound.end(), key) == bound.end()) {
            bound.push_back(key);
        }
    }
    return {};
}

void giveBackFreeDefaults(KeyBindings& bindings) {
    const KeyBindings defaults = defaultBindings();
    for (int a = 0; a < actionCount; ++a) {
        if (!bindings.keys[a].empty()) {
            continue;
        }
        for (const std::string& key : defaults.keys[a]) {
            if (boundAction(bindings, key) == Action::count) {
                bindings.keys[a].push_back(key);
            }
        }
    }
}

KeyOutcome translateKey(const KeyBindings& bindings, const std::string& key) {
    if (key == escapeKey) {
        return {KeyEffect::gameKey, escapeCharacter};
    }
    const Action action = boundAction(bindings, key);
    if (action == Action::pause) {
        return {KeyEffect::pause, {}};
    }
    if (action == Action::mute) {
        return {KeyEffect::mute, {}};
    }
    if (action == Action::count || !isGameAction(action)) {
        return {KeyEffect::none, {}};
    }
    return {KeyEffect::gameKey, keyFor(static_cast<Control>(action))};
}

std::string bindingLines(const KeyBindings& bindings) {
    std::string lines;
    for (int a = 0; a < actionCount; ++a) {
        lines += actionNames[a];
        lines += " =";
        const char* separator = " ";
        for (const std::string& key : bindings.keys[a]) {
            lines += separator + key;
            separator = ", ";
        }
        lines += '\n';
    }
    return lines;
}

}  // namespace support
