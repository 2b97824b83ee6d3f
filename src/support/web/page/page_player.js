// The player's own controls on the page: the Controls panel (each action's
// keys, a change that waits for the next key, today's keys back, the
// speed), the Pause and Sound buttons, the notes over the field, and the
// settings kept in the browser's storage for the next visit.
mergeInto(LibraryManager.library, {
  $saucersPlayer__deps: ['malloc', 'free', 'saucersKeyName', 'saucersActionKeys', 'saucersBindKey',
                         'saucersResetKeys', 'saucersSpeed', 'saucersSetSpeed', 'saucersDoAction', 'saucersPanelOpen',
                         'saucersKeptSettingsChanged'],
  $saucersPlayer: {
    storageName: 'saucers.settings',
    storageRefused: false,
    actions: ['Move left', 'Move right', 'Barrel left', 'Barrel right', 'Fire', 'Pause', 'Sound off and on'],
    pauseAction: 5,
    muteAction: 6,
    waitingFor: -1,
    opener: null,

    withString: function (text, use) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      try {
        return use(pointer);
      } finally {
        _free(pointer);
      }
    },

    keyName: function (event) {
      return saucersPlayer.withString(event.key || '', function (key) {
        return saucersPlayer.withString(event.code || '', function (code) {
          return UTF8ToString(_saucersKeyName(key, code));
        });
      });
    },

    say: function (text) {
      document.getElementById('controls-message').textContent = text;
    },

    showStorage: function () {
      document.getElementById('controls-storage').hidden = !saucersPlayer.storageRefused;
      document.getElementById('storage-line').hidden = !saucersPlayer.storageRefused;
    },

    refresh: function () {
      document.querySelectorAll('#controls-panel [data-action]').forEach(function (row) {
        var action = Number(row.dataset.action);
        var keys = UTF8ToString(_saucersActionKeys(action)).split(', ').filter(Boolean);
        var cell = row.querySelector('.keys');
        cell.textContent = '';
        keys.forEach(function (key, i) {
          if (i) cell.appendChild(document.createTextNode(' '));
          var kbd = document.createElement('kbd');
          kbd.textContent = key;
          cell.appendChild(kbd);
        });
        var change = row.querySelector('.change');
        var waiting = saucersPlayer.waitingFor === action;
        change.textContent = waiting ? 'Press a key\u2026' : 'Change';
        // Heard as "Change move left", one button from the next.
        var what = change.appendChild(document.createElement('span'));
        what.className = 'for-screen-readers';
        what.textContent = (waiting ? ' for ' : ' ') + saucersPlayer.actions[action].toLowerCase();
        change.setAttribute('aria-pressed', waiting ? 'true' : 'false');
      });
      document.getElementById('speed-choice').value = String(_saucersSpeed());
      saucersPlayer.showStorage();
    },

    // Everything but the panel, which the page holds still behind it.
    behindPanel: function () {
      return document.querySelectorAll('main > :not(.stage), .stage > :not(.controls-panel)');
    },

    // The Controls button the player can see now: under the field, or in
    // the bar on a touch screen.
    shownOpener: function () {
      var buttons = document.querySelectorAll('[data-opens="controls"]');
      for (var i = 0; i < buttons.length; ++i) if (buttons[i].getClientRects().length > 0) return buttons[i];
      return Module.canvas;
    },

    open: function (event) {
      var panel = document.getElementById('controls-panel');
      if (!panel.hidden || ABORT) return;
      var opener = event && event.currentTarget;
      saucersPlayer.opener = opener && opener.getClientRects().length > 0 ? opener : saucersPlayer.shownOpener();
      _saucersPanelOpen(1);
      saucersPlayer.behindPanel().forEach(function (e) { e.inert = true; });
      panel.hidden = false;
      panel.scrollTop = 0;
      saucersPlayer.say('');
      saucersPlayer.refresh();
      panel.querySelector('.change').focus();
    },

    close: function () {
      var panel = document.getElementById('controls-panel');
      if (panel.hidden) return;
      saucersPlayer.waitingFor = -1;
      panel.hidden = true;
      saucersPlayer.behindPanel().forEach(function (e) { e.inert = false; });
      _saucersPanelOpen(0);
      var back = saucersPlayer.opener;
      (back && document.contains(back) && back.getClientRects().length > 0 ? back : saucersPlayer.shownOpener()).focus();
    },

    // Tab and Shift+Tab go round the panel's own controls; the browser's
    // own order would leave it past its last one.
    keepFocus: function (event) {
      var panel = document.getElementById('controls-panel');
      var inside = Array.prototype.filter.call(panel.querySelectorAll('button, select'), function (e) {
        return !e.disabled && e.getClientRects().length > 0;
      });
      if (inside.length === 0) return;
      var at = inside.indexOf(document.activeElement);
      var next = at < 0 ? (event.shiftKey ? inside.length - 1 : 0) : (at + (event.shiftKey ? inside.length - 1 : 1)) % inside.length;
      event.preventDefault();
      inside[next].focus();
    },

    // The key that follows a change is the action's, whatever it is, but
    // Escape, which leaves the binding as it was.
    takeKey: function (event) {
      var action = saucersPlayer.waitingFor;
      event.preventDefault();
      event.stopPropagation();
      saucersPlayer.waitingFor = -1;
      var what = saucersPlayer.actions[action];
      if (event.key === 'Escape') {
        saucersPlayer.say(what + ': no change.');
      } else {
        var name = saucersPlayer.keyName(event);
        var refusal = name ? saucersPlayer.withString(name, function (pointer) {
          return UTF8ToString(_saucersBindKey(action, pointer));
        }) : 'That key cannot be bound';
        saucersPlayer.say(refusal ? refusal + '.' : what + ': ' + name + '.');
      }
      saucersPlayer.refresh();
      document.querySelector('#controls-panel [data-action="' + action + '"] .change').focus();
    },

    startPanel: function () {
      var panel = document.getElementById('controls-panel');
      document.querySelectorAll('[data-opens="controls"]').forEach(function (button) {
        button.addEventListener('click', saucersPlayer.open);
      });
      document.getElementById('controls-close').addEventListener('click', saucersPlayer.close);
      document.getElementById('controls-reset').addEventListener('click', function () {
        _saucersResetKeys();
        saucersPlayer.waitingFor = -1;
        saucersPlayer.refresh();
        saucersPlayer.say('Today\u2019s keys are back.');
      });
      document.getElementById('speed-choice').addEventListener('change', function (event) {
        _saucersSetSpeed(Number(event.target.value));
        saucersPlayer.refresh();
      });
      panel.querySelectorAll('[data-action]').forEach(function (row) {
        row.querySelector('.change').addEventListener('click', function () {
          saucersPlayer.waitingFor = Number(row.dataset.action);
          saucersPlayer.say('Press the key for ' + saucersPlayer.actions[saucersPlayer.waitingFor].toLowerCase() +
                            ' (Escape: no change).');
          saucersPlayer.refresh();
        });
      });
      document.addEventListener('keydown', function (event) {
        if (panel.hidden) return;
        if (saucersPlayer.waitingFor >= 0) {
          saucersPlayer.takeKey(event);
        } else if (event.key === 'Escape') {
          event.preventDefault();
          saucersPlayer.close();
        } else if (event.key === 'Tab') {
          saucersPlayer.keepFocus(event);
        }
      }, true);
      // Another tab kept new settings: they are this one's from now on.
      window.addEventListener('storage', function (event) {
        if (event.key !== null && event.key !== saucersPlayer.storageName) return;
        _saucersKeptSettingsChanged();
        if (!panel.hidden) saucersPlayer.refresh();
      });
    },

    // What the page could not use of the kept settings (the reading gives
    // the first few, and how many more) and of the address, said under the
    // field.
    notes: [[], []],
    reset: '',
    showSettingNotes: function () {
      var box = document.getElementById('setting-notes');
      box.textContent = '';
      var paragraph = function (text) { box.appendChild(document.createElement('p')).textContent = text; };
      if (saucersPlayer.reset) paragraph(saucersPlayer.reset);
      var kept = saucersPlayer.notes[0];
      if (kept.length > 0) {
        paragraph('Some of the settings this browser kept for the game could not be used and were left out; the rest apply:');
        var list = box.appendChild(document.createElement('ul'));
        kept.forEach(function (text) { list.appendChild(document.createElement('li')).textContent = text; });
      }
      saucersPlayer.notes[1].forEach(function (text) { paragraph('The address\u2019s ' + text + '.'); });
      box.hidden = box.childNodes.length === 0;
    },

    startButtons: function () {
      document.querySelectorAll('[data-player-action]').forEach(function (button) {
        var action = button.dataset.playerAction === 'pause' ? saucersPlayer.pauseAction : saucersPlayer.muteAction;
        // On a touch screen the press acts, as the other buttons do.
        button.addEventListener('pointerdown', function (event) { event.preventDefault(); });
        button.addEventListener('click', function () {
          if (!ABORT) _saucersDoAction(action);
        });
      });
    },
  },

  saucersStartPlayerControls__deps: ['$saucersPlayer'],
  saucersStartPlayerControls: function () {
    saucersPlayer.startPanel();
    saucersPlayer.startButtons();
    saucersPlayer.showStorage();
  },

  // As UTF-8 with a lone surrogate made U+FFFD, which the reading then
  // names; the settings file's cap holds here too, far above what the
  // page writes.
  saucersStoredSettings__deps: ['$saucersPlayer', 'malloc'],
  saucersStoredSettings: function (lengthPointer) {
    var largest = 64 * 1024;
    var text = null;
    try {
      text = window.localStorage.getItem(saucersPlayer.storageName);
    } catch (e) {
      saucersPlayer.storageRefused = true;
    }
    if (text === null) return 0;
    var bytes = new TextEncoder().encode(text);
    if (bytes.length > largest) {
      try {
        window.localStorage.removeItem(saucersPlayer.storageName);
      } catch (e) {
        // Read but not written: it stays, and is reset again next time.
      }
      saucersPlayer.reset = 'The settings this browser kept for the game were too large (' + Math.round(bytes.length / 1024) +
        ' KB, where they take well under one) and were reset: the game starts with today\u2019s keys.';
      saucersPlayer.showSettingNotes();
      return 0;
    }
    var pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAPU8[pointer + bytes.length] = 0;
    HEAP32[lengthPointer >> 2] = bytes.length;
    return pointer;
  },

  saucersNoteSetting__deps: ['$saucersPlayer'],
  saucersNoteSetting: function (kind, textPointer) {
    saucersPlayer.notes[kind].push(UTF8ToString(textPointer));
    saucersPlayer.showSettingNotes();
  },

  saucersStoreSettings__deps: ['$saucersPlayer'],
  saucersStoreSettings: function (textPointer) {
    try {
      window.localStorage.setItem(saucersPlayer.storageName, UTF8ToString(textPointer));
    } catch (e) {
      saucersPlayer.storageRefused = true;
      saucersPlayer.showStorage();
    }
  },

  saucersShowNotes__deps: ['$saucersPlayer'],
  saucersShowNotes: function (centre, notice, corner, paused, muted) {
    document.getElementById('note-centre').textContent = UTF8ToString(centre);
    document.getElementById('note-notice').textContent = UTF8ToString(notice);
    document.getElementById('note-corner').textContent = UTF8ToString(corner);
    // Each button keeps its name, "Pause" and "Sound off"; pressed, it is
    // paused or muted.
    document.querySelectorAll('[data-player-action="pause"]').forEach(function (button) {
      button.setAttribute('aria-pressed', paused ? 'true' : 'false');
    });
    document.querySelectorAll('[data-player-action="mute"]').forEach(function (button) {
      button.setAttribute('aria-pressed', muted ? 'true' : 'false');
      button.classList.toggle('muted', !!muted);
    });
    Module.notes = { centre: UTF8ToString(centre), notice: UTF8ToString(notice), corner: UTF8ToString(corner),
                     paused: !!paused, muted: !!muted };
  },
});
