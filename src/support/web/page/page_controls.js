// The page's own controls: buttons for thumbs on a touch screen, gamepads,
// fullscreen, and a new game once the game has ended. Buttons and gamepads
// reach the game as the keys that do the same (held_controls.h), pressed
// when a holder takes them and repeated while held.
mergeInto(LibraryManager.library, {
  $saucersControls__deps: ['saucersHoldControl', 'saucersPadControls', 'saucersDoAction', 'saucersPlayerArrived'],
  $saucersControls: {
    controlCount: 5,
    padHeld: [false, false, false, false, false],
    // Each pad's sticks and trigger at its last reading, by its index.
    padTilts: {},
    // The pointers on each on-screen button.
    fingers: [],

    hold: function (control, down) {
      _saucersHoldControl(control, down ? 1 : 0, performance.now());
    },

    // Lets go of everything, when the page can no longer see its holders.
    releaseAll: function () {
      _saucersHoldControl(0, -1, 0);
      saucersControls.padHeld = saucersControls.padHeld.map(function () { return false; });
      saucersControls.padTilts = {};
      saucersControls.fingers.forEach(function (held) { held.clear(); });
      document.querySelectorAll('.touch-controls .held').forEach(function (b) { b.classList.remove('held'); });
    },

    startTouch: function () {
      var body = document.body;
      var coarse = matchMedia('(pointer: coarse)');
      if (coarse.matches) body.classList.add('touch');
      coarse.addEventListener('change', function () { if (coarse.matches) body.classList.add('touch'); });
      document.addEventListener('pointerdown', function (event) {
        if (event.pointerType === 'touch') body.classList.add('touch');
      }, true);
      document.querySelectorAll('.touch-controls [data-control]').forEach(function (button) {
        var control = Number(button.dataset.control);
        var held = saucersControls.fingers[control] = new Set();
        button.addEventListener('pointerdown', function (event) {
          // No focus, no text selection, no emulated mouse.
          event.preventDefault();
          if (ABORT || held.has(event.pointerId)) return;
          button.setPointerCapture(event.pointerId);
          held.add(event.pointerId);
          button.classList.add('held');
          saucersControls.hold(control, true);
        });
        var lift = function (event) {
          if (!held.delete(event.pointerId)) return;
          if (held.size === 0) button.classList.remove('held');
          saucersControls.hold(control, false);
        };
        button.addEventListener('pointerup', lift);
        button.addEventListener('pointercancel', lift);
        button.addEventListener('lostpointercapture', lift);
        button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
      });
      window.addEventListener('blur', saucersControls.releaseAll);
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) saucersControls.releaseAll();
      });
    },

    // The standard mapping's parts, read through the desktop's mapping
    // (pad_reading.h): the d-pad (14, 15), the shoulder buttons (4, 5),
    // the bottom face button (0), the sticks' x (0, 2) and the right
    // trigger (7), by its value: browsers call a trigger pressed at their
    // own level, in Chromium barely touched.
    padControls: function (pad, tilt) {
      var pressed = function (i) {
        var button = pad.buttons[i];
        return !!button && (button.pressed || button.value > 0.5);
      };
      var stick = function (i) { return pad.axes[i] || 0; };
      var trigger = pad.buttons[7];
      var pull = !trigger ? 0 : typeof trigger.value === 'number' ? trigger.value : trigger.pressed ? 1 : 0;
      var buttons = pressed(14) | pressed(15) << 1 | pressed(4) << 2 | pressed(5) << 3 | pressed(0) << 4;
      return _saucersPadControls(buttons, stick(0), stick(2), pull || 0, tilt);
    },

    // Polled each frame while a pad is connected, as browsers only report
    // gamepads when asked: a pad plugged in during play announces itself
    // and works at once, and one pulled out lets go at the next reading.
    // Without one, the frames ask nothing. A page whose site forbids
    // gamepads (a permissions policy, an iframe's allow) is refused with an
    // exception at the first frame's question: told so, and never asked again.
    padsAllowed: true,
    padsConnected: true,
    startPads: function () {
      window.addEventListener('gamepadconnected', function () { saucersControls.padsConnected = true; });
    },
    // A pad's Start button (9) pauses and resumes, once a press.
    padStart: false,
    pauseAction: 5,
    pollGamepads: function () {
      if (!navigator.getGamepads || !saucersControls.padsAllowed || !saucersControls.padsConnected) return;
      var held = [false, false, false, false, false];
      var pads;
      try {
        pads = navigator.getGamepads() || [];
      } catch (e) {
        saucersControls.padsAllowed = false;
        document.getElementById('pad-line').textContent =
          'Gamepads are not allowed here: the site showing this page has turned them off. The keys and touch work as usual.';
        return;
      }
      // A pad gone from the list forgets its tilt.
      var tilts = {};
      var start = false;
      var connected = false;
      for (var i = 0; i < pads.length; ++i) {
        var pad = pads[i];
        connected = connected || (!!pad && pad.connected);
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        var controls = saucersControls.padControls(pad, saucersControls.padTilts[pad.index] || 0);
        tilts[pad.index] = controls >> held.length;
        for (var c = 0; c < held.length; ++c) held[c] = held[c] || (controls & 1 << c) !== 0;
        start = start || (!!pad.buttons[9] && pad.buttons[9].pressed);
        if (pad.buttons.some(function (b) { return b.pressed; })) _saucersPlayerArrived();
      }
      saucersControls.padsConnected = connected;
      saucersControls.padTilts = tilts;
      if (start && !saucersControls.padStart) _saucersDoAction(saucersControls.pauseAction);
      saucersControls.padStart = start;
      for (var c = 0; c < held.length; ++c) {
        if (held[c] === saucersControls.padHeld[c]) continue;
        saucersControls.padHeld[c] = held[c];
        saucersControls.hold(c, held[c]);
      }
    },

    // The standard API, or older Safari's prefixed one. An iPhone has
    // neither for a page's element: there the page says that Add to Home
    // Screen plays full screen instead.
    startFullscreen: function () {
      var button = document.getElementById('fullscreen');
      var stage = document.getElementById('stage');
      var root = document.documentElement;
      var standard = !!(document.fullscreenEnabled && stage.requestFullscreen);
      var prefixed = !standard && !!(document.webkitFullscreenEnabled && stage.webkitRequestFullscreen);
      var ios = /iPhone|iPad|iPod/.test(navigator.userAgent) || (/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1);
      root.classList.toggle('ios', ios);
      if (!standard && !prefixed) {
        root.classList.add('no-fullscreen');
        button.hidden = true;
        return;
      }
      var current = function () { return standard ? document.fullscreenElement : document.webkitFullscreenElement; };
      // A click leaves the keys to the game, as the field has them; Enter
      // or Space on the focused button leaves it there, to press again.
      button.addEventListener('click', function (event) {
        if (event.detail > 0) Module.canvas.focus({ preventScroll: true });
        if (standard) {
          if (current()) document.exitFullscreen().catch(function () {});
          else stage.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
        } else if (current()) {
          document.webkitExitFullscreen();
        } else {
          stage.webkitRequestFullscreen();
        }
      });
      document.addEventListener(standard ? 'fullscreenchange' : 'webkitfullscreenchange', function () {
        var full = !!current();
        document.body.classList.toggle('fullscreen', full);
        var label = full ? 'Exit fullscreen' : 'Fullscreen';
        button.setAttribute('aria-label', label);
        button.title = label;
      });
    },

    // An installed copy, opened from its icon, has no use for the words
    // that say how to install it.
    startInstallHint: function () {
      var modes = ['(display-mode: standalone)', '(display-mode: fullscreen)'].map(function (query) { return matchMedia(query); });
      var mark = function () {
        var installed = navigator.standalone === true || modes.some(function (mode) { return mode.matches; });
        document.documentElement.classList.toggle('installed', installed);
      };
      modes.forEach(function (mode) { mode.addEventListener('change', mark); });
      mark();
    },

    // A screen reader's activation (VoiceOver's double tap) and Enter or
    // Space on a focused button send a click with no pointer press before
    // it: a tap of the button, one action. The click that follows a
    // pointer's release has acted already, at the press.
    startClicks: function () {
      var afterRelease = 500;
      document.querySelectorAll('.touch-controls [data-control]').forEach(function (button) {
        var control = Number(button.dataset.control);
        var released = -Infinity;
        button.addEventListener('pointerup', function () { released = performance.now(); });
        button.addEventListener('click', function () {
          if (ABORT || performance.now() - released < afterRelease) return;
          saucersControls.hold(control, true);
          saucersControls.hold(control, false);
        });
      });
    },

    // A new game is the page loaded again; asked for from the keyboard,
    // its field takes the keys as the button had them, so that the next
    // key goes on from there.
    newGameMark: 'saucers.new-game',
    startNewGame: function () {
      var mark = saucersControls.newGameMark;
      ['new-game', 'ended-new-game'].forEach(function (id) {
        document.getElementById(id).addEventListener('click', function (event) {
          // A pointer's click gives the keys to no button: nothing to keep.
          if (event.detail > 0) {
            location.reload();
            return;
          }
          try {
            sessionStorage.setItem(mark, '1');
          } catch (e) {
            // A frame that may not store: the new page starts as any does.
          }
          location.reload();
        });
      });
      try {
        if (sessionStorage.getItem(mark) === null) return;
        sessionStorage.removeItem(mark);
      } catch (e) {
        return;
      }
      Module.canvas.focus({ preventScroll: true });
    },
  },

  saucersStartControls__deps: ['$saucersControls'],
  saucersStartControls: function () {
    saucersControls.startTouch();
    saucersControls.startPads();
    saucersControls.startFullscreen();
    saucersControls.startInstallHint();
    saucersControls.startClicks();
    saucersControls.startNewGame();
  },
});
