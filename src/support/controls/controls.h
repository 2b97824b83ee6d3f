// The player's controls and settings, the same on every platform: keys and
// their names, the bindings, held controls and gamepads as keys, the
// settings file's lines, the environment's settings, and pause, mute and
// speed with the notes they put on the field. Plain code: it asks nothing
// of a platform but GLUT's key codes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace support {

// Keys as GLUT hands them to the game, and by the names X gives them (a, j,
// Left, space, Pause, KP_4): the settings file and the page's panel both speak
// them, and each platform turns its own key events into them.

enum class KeyKind { none, character, special };

struct GlutKey {
    KeyKind kind;
    int code;  // the character, or GLUT's special-key number
};

// Whether the game knows a key by this name; case counts, as X's does
// ("a" and "A" are two keys).
bool isKeyName(const std::string& name);

// The name X prints for a key also known by another (Page_Up is Prior,
// Page_Down is Next); any other name as it is.
std::string canonicalKeyName(const std::string& name);

// The name of the key that types this printable ASCII character ("a",
// "space", "comma"), or null.
const char* keyNameForCharacter(int c);

// The name of the key GLUT reports, for platforms that know only GLUT's
// codes: a printable character's key, Escape, Return, Tab, BackSpace and
// Delete, the arrows, F1 to F12, Prior, Next, Home, End and Insert; null
// for anything else.
const char* keyNameForGlutKey(GlutKey key);

// The environment's settings; each ignores spaces around its value.

// The value with the spaces (and tabs, newlines) around it taken off.
std::string trimmedSetting(const char* setting);

// An on/off setting: 1, on, yes, true or 0, off, no, false, in any case.
// Unset, empty or only spaces: unset.
enum class Switch { unset, on, off, malformed };
Switch switchFrom(const char* setting);

// Whether the renderer draws on graphics hardware, as far as can be told
// before a window exists.
enum class Acceleration { accelerated, software, unknown };

struct MultisampleChoice {
    bool multisample;
    bool malformed;  // the setting was set and was not an on/off word
};

// SAUCERS_MULTISAMPLE on or off decides; unset or malformed, the renderer
// does, asked through `probe` only then: a software rasterizer spends most
// of a frame on the extra samples, graphics hardware next to nothing, and an
// unknown renderer is taken for hardware.
MultisampleChoice chooseMultisampling(const char* setting, Acceleration (*probe)());

// SAUCERS_MULTISAMPLE as chooseMultisampling reads it. Reports a malformed
// value.
bool multisamplingWanted(Acceleration (*probe)());

// The game's speed as a share of its 60 steps a second: 100, 75 or 50, an
// optional % after the number. Unset or not understood: 100, and *malformed
// says which.
constexpr int fullSpeed = 100;
int speedFrom(const char* setting, bool* malformed = nullptr);

// A value as the bad-setting line shows it: control characters escaped,
// cut with "..." past about 40 characters.
std::string shownSettingValue(const std::string& value);

// The line that tells a player their setting was not understood, e.g.
// "saucers: SAUCERS_FPS=fast is not understood; using the default, 60".
// The value is shown trimmed, with control characters escaped, and cut
// with "..." past about 40 characters, so that it stays one short line.
std::string badSettingLine(const char* variable, const char* value, const char* defaultUsed);

// Writes badSettingLine to stderr.
void reportBadSetting(const char* variable, const char* value, const char* defaultUsed);

// One whole line on stderr, in one write, whatever other threads write there.
void sayLine(const std::string& line);

// Which keys do what: each action is bound to one or more keys by name,
// today's keys unless the player chose others, and a key pressed turns into
// what the game should see.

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

// Each action left with no key gets back those of today's keys for it that
// no other action has.
void giveBackFreeDefaults(KeyBindings& bindings);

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

// Controls other than the keyboard (the page's on-screen buttons, gamepads on
// the page and on the desktop) as keys: a press acts at once and a held
// control repeats as a held key does on a desktop.

enum class Control { moveLeft, moveRight, barrelLeft, barrelRight, fire, count };
constexpr int controlCount = static_cast<int>(Control::count);

// What each control does: the key that does the same.
GlutKey keyFor(Control control);

// X's own key repeat: the first repeat after 660 ms, then 25 a second.
constexpr double firstRepeatMs = 660.0;
constexpr double repeatPeriodMs = 40.0;
// After a stall (a hidden tab or window) a held control takes up its pace
// again rather than making up every repeat it missed.
constexpr int maxRepeatsAtOnce = 3;

// A control is held while any of its holders (each finger on its button,
// each gamepad) holds it.
struct HeldControl {
    int holders = 0;
    double nextRepeatMs = 0.0;
};

struct HeldControls {
    HeldControl controls[controlCount];
};

// True when this press is the first hold of the control: its key acts now.
bool holdControl(HeldControls& held, Control control, double nowMs);
void releaseControl(HeldControls& held, Control control);
// Lets go of everything, as when the page loses sight of its holders.
void releaseAll(HeldControls& held);

// How many repeats of the control are due by `nowMs`, at most
// maxRepeatsAtOnce; they are taken.
int repeatsDue(HeldControls& held, Control control, double nowMs);

// A gamepad as the game's controls, on every platform: the d-pad or the left
// stick moves, the shoulder buttons or the right stick swing the barrel, the
// bottom face button or the right trigger fires.

// One pad's state, as SDL's game-controller mapping and the browser's
// standard mapping name its parts.
struct PadReading {
    bool dpadLeft = false;
    bool dpadRight = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    bool south = false;         // the bottom face button, A on most pads
    bool start = false;         // pauses and resumes, read apart from the controls
    float leftX = 0.0f;         // -1 full left to 1 full right
    float rightX = 0.0f;
    float rightTrigger = 0.0f;  // 0 released to 1 fully in
};

struct PadControls {
    bool held[controlCount] = {};
};

// A stick or a trigger takes its control past half way and lets go only
// back under a lower level, so that one resting near half way, with a
// pad's noise on it, holds or rests rather than pressing over and over.
constexpr float tiltPressed = 0.5f;
constexpr float tiltReleased = 0.3f;

// Which controls a pad's sticks and trigger hold, from one reading to the
// next: each pad keeps its own.
struct PadTilt {
    bool held[controlCount] = {};
};

// What the pad holds now; `tilt` is its sticks' and trigger's part at the
// last reading, updated.
PadControls padControls(const PadReading& pad, PadTilt& tilt);

// Any pad holding a control holds it.
void addPad(PadControls& all, const PadControls& pad);

// The player's own settings as "name = value" lines: keys for each action
// ("left = a, j"), "sound = off" and "speed = 75". The desktop reads them from
// a file, the page from the browser's storage.

struct PlayerSettings {
    KeyBindings keys = defaultBindings();
    Switch sound = Switch::unset;
    int speedPercent = 0;  // 0: not set
};

// Lines not understood are each told, up to this many; one more line says
// how many more there were.
constexpr int mostProblemLines = 20;

struct SettingsRead {
    PlayerSettings settings;
    // One line for each line not understood, naming `source`, the line's
    // number and what was wrong; such a line changes nothing. Past
    // mostProblemLines, one line with the count of the rest.
    std::vector<std::string> problems;
    int ignoredLines = 0;     // all of them, told or not
    bool partlyRead = false;  // a file cut at largestSettingsFile
    bool unread = false;      // a file not read at all: the defaults
    // What the problems come to in a few words, for the field ("settings.conf:
    // 2 lines ignored"); empty with none, and where the platform says it
    // another way.
    std::string note;
};

// An action named on any line starts from no keys, so that keys can change
// places; a line giving a key that another action keeps (or Escape, or
// F11) is refused whole. An action left with no key gets back those of its
// own that are still free. '#' starts a comment; a line holding a NUL is
// not understood.
SettingsRead settingsFromText(const std::string& text, const std::string& source);

// A settings file is read only this far: past it, it is something else put
// in its place.
constexpr std::size_t largestSettingsFile = 64 * 1024;

// A file's bytes as text: UTF-8, with or without the byte-order mark that
// Windows' editors put first, or UTF-16 either way round (as Windows' shells
// write it), with its mark or without.
std::string textOfFile(const std::string& bytes);

// The settings in a file's first bytes, `bytes`, read up to
// largestSettingsFile + 1: one more says that the rest is left, and the
// line it cuts is left with it. `source` names the file; the note its last
// part.
SettingsRead settingsFromFileBytes(const std::string& bytes, const std::string& source);

// A file that is not read: one line naming it and why (`why`, "is a folder,
// not a settings file"), and the defaults.
SettingsRead settingsNotRead(const std::string& source, const std::string& why);

// Settings as lines settingsFromText reads back the same.
std::string settingsText(const PlayerSettings& settings);

// Pause, mute and the game's speed as the player sets them while playing, and
// the words the field shows for them.

constexpr double muteNoteMs = 1000.0;
// From the first frame on.
constexpr double settingsNoteMs = 5000.0;

struct PlayState {
    bool paused = false;
    bool muted = false;
    double muteNoteUntilMs = -1.0;
    int speedPercent = fullSpeed;
    bool soundOff = false;  // for the whole run (SAUCERS_SOUND=off): no sound to mute
    std::string settingsNote;  // what the player's settings came to (SettingsRead's note)
    double settingsNoteUntilMs = -1.0;
};

void togglePause(PlayState& state);
// The new state shows on the field for muteNoteMs; with the sound off for
// the run, nothing changes and the field says why.
void toggleMute(PlayState& state, double nowMs);

// At each frame: the settings' note, if any, shows for settingsNoteMs from
// the first. True at the frame it starts.
bool startSettingsNote(PlayState& state, double nowMs);

// Keys and controls other than Escape, pause and mute reach the game.
bool gameTakesKeys(const PlayState& state);

// The speed a game starts at: SAUCERS_SPEED's (`setting`) where set and
// understood, else the player's kept one (`kept`, 0 for none), else full.
// Reports a setting not understood.
int startingSpeed(const char* setting, int kept);

// Muted at start: the player's kept `sound = off`, unless SAUCERS_SOUND
// (`setting`) says on or off itself.
bool startsMuted(const char* setting, Switch kept);

// The speed a platform's frame pacer holds the game to, as its player's
// controls set it at start; full until then.
void setPacedSpeed(int percent);
int pacedSpeed();

// Frames a second for a desktop that steps once a frame.
int framesPerSecondAt(int speedPercent);

struct FieldNotes {
    std::string centre;    // "Paused"
    std::string notice;    // "Sound off" or "Sound on", for a moment
    std::string corner;    // "Speed 75 %" below full speed
    std::string settings;  // "settings.conf: 2 lines ignored", for a few seconds at start
};

FieldNotes fieldNotes(const PlayState& state, double nowMs);
bool anyNote(const FieldNotes& notes);

// Hands the sound's new state to the handler main gave whenMuteChanges
// (support.h).
void tellMuteHandler(bool muted);

}  // namespace support
