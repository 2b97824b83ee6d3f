// The line of text over the canvas, written once per frame at the swap from
// where the browser's textPrintf placed it: its left end and baseline in
// canvas pixels. Also counts frames and steps, so that tests and benchmarks
// can read the page's pace.
mergeInto(LibraryManager.library, {
  $textOverlay: {
    fontPixels: 24,
    shown: { text: null, left: NaN, top: NaN, scale: NaN, color: null },
    element: null,
    ascent: null,

    // Sets the line height so that the baseline lies `ascent` below the top.
    measure: function () {
      var element = textOverlay.element;
      var context = document.createElement('canvas').getContext('2d');
      context.font = textOverlay.fontPixels + 'px ' + getComputedStyle(element).fontFamily;
      var metrics = context.measureText('0');
      element.style.lineHeight = (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) / textOverlay.fontPixels;
      textOverlay.ascent = metrics.fontBoundingBoxAscent;
    },
  },

  saucersShowFrame__deps: ['$textOverlay'],
  saucersShowFrame: function (textPointer, left, baseline, red, green, blue, stepped) {
    Module.frames = (Module.frames || 0) + 1;
    Module.steps = (Module.steps || 0) + (stepped ? 1 : 0);
    var shown = textOverlay.shown;
    if (!textOverlay.element) {
      textOverlay.element = document.getElementById('hud');
      textOverlay.measure();
    }
    var element = textOverlay.element;
    var text = UTF8ToString(textPointer);
    var scale = Module.canvas.clientWidth / Module.canvas.width;
    var top = baseline - textOverlay.ascent;
    var color = 'rgb(' + [red, green, blue].map(function (c) { return Math.round(255 * c); }).join(',') + ')';
    if (text !== shown.text) element.textContent = shown.text = text;
    if (left !== shown.left || top !== shown.top || scale !== shown.scale) {
      element.style.transform = 'translate(' + left * scale + 'px,' + top * scale + 'px)';
      element.style.fontSize = textOverlay.fontPixels * scale + 'px';
      shown.left = left;
      shown.top = top;
      shown.scale = scale;
    }
    if (color !== shown.color) element.style.color = shown.color = color;
  },
});
