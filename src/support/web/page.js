// The page around the game: the canvas, the line of text over it, and what
// the page shows when the game ends. Runs before the game's own script.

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

// Called once per frame, at the swap, with the line textPrintf placed:
// its left end and baseline in canvas pixels. Counts frames and steps so
// that tests and benchmarks can read the page's pace.
Module.frames = 0;
Module.steps = 0;
(function () {
  var hud = document.getElementById('hud');
  var shown = { text: null, left: NaN, top: NaN, color: null, scale: NaN };
  var fontPixels = 24;
  var ascent = null;

  function fontAscent() {
    var context = document.createElement('canvas').getContext('2d');
    context.font = fontPixels + 'px ' + getComputedStyle(hud).fontFamily;
    var metrics = context.measureText('0');
    hud.style.lineHeight = (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) / fontPixels;
    return metrics.fontBoundingBoxAscent;
  }

  Module.saucersFrame = function (text, left, baseline, red, green, blue, stepped) {
    Module.frames += 1;
    if (stepped) Module.steps += 1;
    if (ascent === null) ascent = fontAscent();
    var scale = Module.canvas.clientWidth / Module.canvas.width;
    var top = baseline - ascent;
    var color = 'rgb(' + [red, green, blue].map(function (c) { return Math.round(255 * c); }).join(',') + ')';
    if (text !== shown.text) hud.textContent = shown.text = text;
    if (left !== shown.left || top !== shown.top || scale !== shown.scale) {
      hud.style.transform = 'translate(' + left * scale + 'px,' + top * scale + 'px)';
      hud.style.fontSize = fontPixels * scale + 'px';
      shown.left = left; shown.top = top; shown.scale = scale;
    }
    if (color !== shown.color) hud.style.color = shown.color = color;
  };
})();

// Escape ends the game with exit(0): the loop stops, and the page says so.
Module.onExit = function () {
  document.getElementById('ended').classList.add('shown');
};
// exit() unwinds the key handler that called it with an ExitStatus, which
// is how the game ends, not an error.
window.addEventListener('error', function (event) {
  if (typeof ExitStatus !== 'undefined' && event.error instanceof ExitStatus) event.preventDefault();
});
