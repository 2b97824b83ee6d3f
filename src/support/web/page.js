// The page around the game: the canvas, the lighting fix, and what the page
// shows when the game ends. Runs before the game's own script; the line of
// text over the canvas is in text_overlay.js.

Module.canvas = document.getElementById('canvas');

// The emulation's lighting takes the viewer at infinity; the desktop game's
// viewer is local, which moves the highlights. Rewriting the one line of
// its generated vertex shader gives the desktop's pixels.
(function () {
  var infiniteViewer = 'normalize(lightDirection + vec3(0,0,1))';
  var localViewer = 'normalize(lightDirection - normalize(ecPosition.xyz))';
  var shaderSource = WebGLRenderingContext.prototype.shaderSource;
  WebGLRenderingContext.prototype.shaderSource = function (shader, source) {
    shaderSource.call(this, shader, source.split(infiniteViewer).join(localViewer));
  };
})();

// Escape ends the game with exit(0), which reaches the page here. Marking
// the program aborted, as Emscripten does when its runtime exits, stops the
// frames; the page then says that the game has ended.
Module.quit = function (status, exitStatus) {
  ABORT = true;
  document.getElementById('ended').classList.add('shown');
  throw exitStatus;
};
// That exit unwinds the key handler that called it with an ExitStatus: how
// the game ends, not an error.
window.addEventListener('error', function (event) {
  if (event.error instanceof ExitStatus) event.preventDefault();
});

// ?sound=0 in the address turns the sound off, as SAUCERS_SOUND=0 does on the
// desktop. Otherwise Emscripten's OpenAL makes its audio context at once and
// the browser lets it run from the first key press or click.
Module.preRun = [function () {
  if (new URLSearchParams(location.search).get('sound') === '0') ENV.SAUCERS_SOUND = '0';
}];
