// The page around the game: the canvas, the settings the address gives, and
// what the page shows when the game ends. Runs before the game's own script;
// the rest of the page's side is in page_library.js.

Module.canvas = document.getElementById('canvas');

// Escape ends the game with exit(0), which reaches the page here. Marking
// the program aborted, as Emscripten does when its runtime exits, stops the
// frames; the page then says that the game has ended.
Module.quit = function (status, exitStatus) {
  ABORT = true;
  if (Module._saucersEnded) Module._saucersEnded();
  document.getElementById('ended').classList.add('shown');
  document.getElementById('end-news').textContent = 'The game has ended. The New game button starts another game.';
  document.body.classList.add('game-ended');
  throw exitStatus;
};
// Enter and Space on one of the page's buttons are that button's: the
// browser clicks it, and the game, which reads keys from the whole window
// before anything else, does not take them too. Registered first, this runs
// before the game's own listener.
window.addEventListener('keydown', function (event) {
  if ((event.key === 'Enter' || event.key === ' ') && event.target instanceof HTMLButtonElement) event.stopImmediatePropagation();
}, true);

// That exit unwinds the key handler that called it with an ExitStatus: how
// the game ends, not an error.
window.addEventListener('error', function (event) {
  if (event.error instanceof ExitStatus) event.preventDefault();
});

// The address's settings are the desktop's environment variables:
// ?sound=off (or 0, no, false) as SAUCERS_SOUND, ?multisample=on or off as
// SAUCERS_MULTISAMPLE, ?speed=75 or 50 as SAUCERS_SPEED. Otherwise Emscripten's OpenAL makes its audio context
// at once and the browser lets it run from the first key press or click.
// Emscripten writes the environment one byte a character, so a value goes
// in as its UTF-8 bytes, as the desktop's environment has it.
Module.preRun = [function () {
  var query = new URLSearchParams(location.search);
  var settings = { sound: 'SAUCERS_SOUND', multisample: 'SAUCERS_MULTISAMPLE', speed: 'SAUCERS_SPEED' };
  var utf8 = new TextEncoder();
  for (var name in settings) {
    if (!query.has(name)) continue;
    var bytes = utf8.encode(query.get(name));
    var value = '';
    for (var i = 0; i < bytes.length; ++i) value += String.fromCharCode(bytes[i]);
    ENV[settings[name]] = value;
  }
}];
