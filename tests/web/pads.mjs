// A gamepad for the page, for the tests that play with one (play.mjs,
// controls.mjs).

// Installed before the page's scripts: navigator.getGamepads answers with
// the pads the test plugs in, of the standard mapping, each announced as a
// browser does, by gamepadconnected and gamepaddisconnected. While
// `jitter(reading)` is set, each reading of the pads runs it first; it
// answers false when done.
export function gamepadFixture() {
  window.pads = [];
  window.jitter = null;
  window.jitterReads = [];
  window.padReads = 0;
  navigator.getGamepads = () => {
    window.padReads += 1;
    if (window.jitter) {
      window.jitterReads.push(performance.now());
      if (!window.jitter(window.jitterReads.length)) window.jitter = null;
    }
    return window.pads;
  };
  window.plugPad = () => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    window.pads = [{ id: 'fixture pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0], buttons }];
    window.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: window.pads[0] }));
  };
  window.unplugPad = () => {
    const [pad] = window.pads;
    window.pads = [];
    if (pad) window.dispatchEvent(Object.assign(new Event('gamepaddisconnected'), { gamepad: { ...pad, connected: false } }));
  };
  window.setButton = (i, value) => { Object.assign(window.pads[0].buttons[i], { pressed: value > 0.5, value }); };
  window.setAxis = (i, value) => { window.pads[0].axes[i] = value; };
}
