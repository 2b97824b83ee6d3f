// The player's own controls on the page: the Controls panel (each action's
// keys, a change that waits for the next key, today's keys back, the
// speed), the Pause and Sound buttons, the notes over the field, and the
// settings kept in the browser's storage for the next visit.
mergeInto(LibraryManager.library, {
  $saucersPlayer__deps: ['malloc', 'free', 'saucersKeyName', 'saucersActionKeys', 'saucersBindKey',
                         'saucersResetKeys', 'saucersSpeed', 'saucersSetSpeed', 'saucersDoAction', 'saucersPanelOpen'],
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
        change.setAttribute('aria-pressed', waiting ? 'true' : 'false');
      });
      document.getElementById('speed-choice').value = String(_saucersSpeed());
      saucersPlayer.showStorage();
    },

    open: function () {
      var panel = document.getElementById('controls-panel');
      if (!panel.hidden || ABORT) return;
      saucersPlayer.opener = document.activeElement;
      _saucersPanelOpen(1);
      panel.hidden = false;
      saucersPlayer.say('');
      saucersPlayer.refresh();
      panel.querySelector('.change').focus();
    },

    close: function () {
      var panel = document.getElementById('controls-panel');
      if (panel.hidden) return;
      saucersPlayer.waitingFor = -1;
      panel.hidden = true;
      _saucersPanelOpen(0);
      var back = saucersPlayer.opener;
      (back && document.contains(back) ? back : Module.canvas).focus();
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
      document.getElementById('controls-open').addEventListener('click', saucersPlayer.open);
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
        }
      }, true);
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

  saucersStoredSettings__deps: ['$saucersPlayer', 'malloc'],
  saucersStoredSettings: function () {
    var text = null;
    try {
      text = window.localStorage.getItem(saucersPlayer.storageName);
    } catch (e) {
      saucersPlayer.storageRefused = true;
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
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
    document.querySelectorAll('[data-player-action="pause"]').forEach(function (button) {
      button.setAttribute('aria-pressed', paused ? 'true' : 'false');
      button.setAttribute('aria-label', paused ? 'Resume' : 'Pause');
      button.title = paused ? 'Resume' : 'Pause';
    });
    document.querySelectorAll('[data-player-action="mute"]').forEach(function (button) {
      button.setAttribute('aria-pressed', muted ? 'true' : 'false');
      button.setAttribute('aria-label', muted ? 'Sound on' : 'Sound off');
      button.title = muted ? 'Sound on' : 'Sound off';
      button.classList.toggle('muted', !!muted);
    });
    Module.notes = { centre: UTF8ToString(centre), notice: UTF8ToString(notice), corner: UTF8ToString(corner),
                     paused: !!paused, muted: !!muted };
  },
});
