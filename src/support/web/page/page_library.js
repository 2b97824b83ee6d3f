// The page's side of the browser's support layer (page.h): the WebGL probe,
// the canvas's size on screen, the animation frames, the pointer, and the
// line of text over the canvas. Also counts frames, steps and keys given to
// the game, so that tests and benchmarks can read the page's pace.
mergeInto(LibraryManager.library, {
  $saucersPage: {
    // Renderers that draw on the CPU. WebKit calls every renderer "Apple
    // GPU": on Apple's systems that is their GPU, elsewhere (WebKitGTK, WPE)
    // it says nothing, and WebGL there may draw on Mesa's llvmpipe in the
    // page's own process, where smoothed edges made each draw about half as
    // slow again: taken for software there.
    isSoftware: function (renderer) {
      return /SwiftShader|llvmpipe|softpipe|swrast|Software|Basic Render/i.test(renderer) ||
        (renderer === 'Apple GPU' && !/Mac|iPhone|iPad|iPod/.test(navigator.platform));
    },

    rendererOf: function (gl) {
      var renderer = gl.getParameter(gl.RENDERER) || '';
      // Browsers that hide the renderer behind a generic name still name it here.
      if (/^WebKit WebGL$/.test(renderer)) {
        var info = gl.getExtension('WEBGL_debug_renderer_info');
        if (info) renderer = gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || renderer;
      }
      return renderer;
    },

    ratio: 1,
    overlay: { element: null, ascent: 0, least: 0, text: null, left: NaN, top: NaN, size: NaN, color: null },

    // The font's ascent, as a share of its size, places the baseline.
    measureOverlay: function () {
      var overlay = saucersPage.overlay;
      overlay.element = document.getElementById('hud');
      var size = 100;
      var context = document.createElement('canvas').getContext('2d');
      context.font = size + 'px ' + getComputedStyle(overlay.element).fontFamily;
      var metrics = context.measureText('0');
      overlay.element.style.lineHeight = (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) / size;
      overlay.ascent = metrics.fontBoundingBoxAscent / size;
      overlay.least = parseFloat(getComputedStyle(document.body).fontSize) || 16;
    },

    // Device pixels of the canvas's box on screen: its CSS size times the
    // pixel ratio, or the exact count where the browser reports one that
    // agrees (an emulated screen reports the real one's).
    reportSize: function (entry) {
      var box = Module.canvas.getBoundingClientRect();
      var width = box.width * devicePixelRatio;
      var height = box.height * devicePixelRatio;
      var exact = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      if (exact && Math.abs(exact.inlineSize - width) <= 2 && Math.abs(exact.blockSize - height) <= 2) {
        width = exact.inlineSize;
        height = exact.blockSize;
      }
      _saucersCanvasResized(Math.round(width), Math.round(height));
    },
  },

  saucersProbeIsSoftware__deps: ['$saucersPage'],
  // The probe's context is let go at once: browsers keep only a few live.
  saucersProbeIsSoftware: function () {
    var gl = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
    if (!gl) return 1;
    var software = saucersPage.isSoftware(saucersPage.rendererOf(gl));
    var loser = gl.getExtension('WEBGL_lose_context');
    if (loser) loser.loseContext();
    return software ? 1 : 0;
  },

  saucersContextIsSoftware__deps: ['$saucersPage'],
  saucersContextIsSoftware: function () {
    return saucersPage.isSoftware(saucersPage.rendererOf(GLctx)) ? 1 : 0;
  },

  saucersWatchCanvas__deps: ['$saucersPage', 'saucersCanvasResized'],
  saucersWatchCanvas: function () {
    var canvas = Module.canvas;
    saucersPage.reportSize(null);
    if (typeof ResizeObserver !== 'undefined') {
      var observer = new ResizeObserver(function (entries) {
        if (!ABORT) saucersPage.reportSize(entries[entries.length - 1]);
      });
      try {
        observer.observe(canvas, { box: 'device-pixel-content-box' });
      } catch (e) {
        observer.observe(canvas);
      }
    } else {
      window.addEventListener('resize', function () { saucersPage.reportSize(null); });
    }
    saucersPage.ratio = devicePixelRatio;
    canvas.addEventListener('webglcontextlost', function () { document.body.classList.add('context-lost'); });
    canvas.addEventListener('webglcontextrestored', function () { document.body.classList.remove('context-lost'); });
  },

  saucersSetCanvasSize: function (width, height) {
    Module.canvas.width = width;
    Module.canvas.height = height;
  },

  saucersStartFrames__deps: ['$saucersPage', '$saucersControls', 'saucersStartControls', 'saucersFrame', 'saucersPointer'],
  saucersStartFrames: function () {
    var canvas = Module.canvas;
    _saucersStartControls();
    // The primary pointer is the mouse, or the first finger on the canvas.
    function listen(type, action) {
      canvas.addEventListener(type, function (event) {
        if (ABORT || !event.isPrimary) return;
        if (action === 0) canvas.setPointerCapture(event.pointerId);
        var box = canvas.getBoundingClientRect();
        _saucersPointer(action, event.button, Math.round(event.clientX - box.left), Math.round(event.clientY - box.top));
      });
    }
    listen('pointerdown', 0);
    listen('pointerup', 1);
    listen('pointermove', 2);
    listen('pointercancel', 3);
    function frame(time) {
      if (ABORT) return;
      window.requestAnimationFrame(frame);
      // A new pixel ratio (zoom, another screen) does not always reach the
      // observer: a look at each frame costs nothing.
      if (devicePixelRatio !== saucersPage.ratio) {
        saucersPage.ratio = devicePixelRatio;
        saucersPage.reportSize(null);
      }
      saucersControls.pollGamepads();
      // Tests and benchmarks hold the steps, or give the game a number of them.
      var budget = Module.stepBudget;
      var limit = Module.stepsHeld ? 0 : typeof budget === 'number' ? Math.max(0, budget) : -1;
      var steps = _saucersFrame(time, limit);
      if (typeof budget === 'number') Module.stepBudget = budget - steps;
      Module.steps = (Module.steps || 0) + steps;
    }
    window.requestAnimationFrame(frame);
  },

  saucersShowFrame__deps: ['$saucersPage', '$saucersNews'],
  saucersShowFrame: function (textPointer, left, baseline, fontPixels, red, green, blue) {
    Module.frames = (Module.frames || 0) + 1;
    if (Module.frames === 1) document.documentElement.classList.remove('loading');
    var overlay = saucersPage.overlay;
    if (!overlay.element) saucersPage.measureOverlay();
    var element = overlay.element;
    var text = UTF8ToString(textPointer);
    // From drawing-buffer pixels to the canvas's CSS pixels.
    var scale = Module.canvas.clientWidth / Module.canvas.width;
    var besideScene = fontPixels * scale;
    var x = left * scale;
    var top = baseline * scale - overlay.ascent * besideScene;
    // Never smaller than the page's own words: in CSS pixels, it grows with
    // the page's zoom as they do. A larger line keeps its top where it was.
    var size = Math.max(besideScene, overlay.least);
    var color = 'rgb(' + [red, green, blue].map(function (c) { return Math.round(255 * c); }).join(',') + ')';
    if (text !== overlay.text) {
      element.textContent = overlay.text = text;
      // The line shows the score while the game runs and its end after.
      document.body.classList.toggle('game-over', !/^[0-9]+$/.test(text));
      saucersNews.lineChanged(text);
    }
    if (x !== overlay.left || top !== overlay.top || size !== overlay.size) {
      element.style.transform = 'translate(' + x + 'px,' + top + 'px)';
      element.style.fontSize = size + 'px';
      overlay.left = x;
      overlay.top = top;
      overlay.size = size;
    }
    if (color !== overlay.color) element.style.color = overlay.color = color;
  },

  saucersCountKey: function (character, code) {
    var keys = Module.keys || (Module.keys = {});
    var name = character ? String.fromCharCode(code) : 'special ' + code;
    keys[name] = (keys[name] || 0) + 1;
  },

  saucersReleaseGLIds: function () {
    var tables = [GL.buffers, GL.programs, GL.framebuffers, GL.renderbuffers, GL.textures, GL.shaders, GL.vaos, GL.queries,
                  GL.contexts];
    var top = 0;
    tables.forEach(function (table) {
      for (var id = table.length - 1; id > top; --id) {
        if (table[id]) {
          top = id;
          break;
        }
      }
    });
    tables.forEach(function (table) {
      if (table.length > top + 1) table.length = top + 1;
    });
    GL.counter = top + 1;
  },

  saucersWebGLOffered: function () {
    return typeof WebGLRenderingContext === 'undefined' ? 0 : 1;
  },

  saucersShowNoWebGL: function () {
    document.getElementById('no-webgl').classList.add('shown');
    document.documentElement.classList.remove('loading');
    Module.canvas.classList.add('absent');
  },
});
