// Plays the web build in a browser (SAUCERS_BROWSER: chromium, firefox or
// webkit) and leaves canvas screenshots (PNG) in OUT for the test scripts to
// check by pixels. Exits with 77 where the engine's automation cannot play
// the scenario, saying why.
//
//   node play.mjs SITE OUT first-frame
//       first.png: the first frame, with the page held there.
//   node play.mjs SITE OUT sound
//       no screenshots: the page's audio waits for the first key, space
//       then plays sounds; suspended after that, the next key resumes it,
//       as does the page shown again after it was hidden; with ?sound=0
//       there is no audio at all.
//   node play.mjs SITE OUT keys
//       start.png; upper-A.png after A with Shift and with Caps Lock, and
//       upper-D.png after D alike;
//       moved.png after d d d; turned.png after five Left;
//       fired.png three steps after space; dragged.png after a drag down;
//       reset.png after a right click;
//       then Escape, and ended.png of the whole page.
//   node play.mjs SITE OUT context-loss
//       before.png, then the context lost for a while: no frame and no step,
//       and the page says why the picture is gone;
//       restored.png, the first frame after it comes back, of the same
//       game state (steps held for both pictures); then the game goes on.
//   node play.mjs SITE OUT pixel-ratio
//       the canvas at two widths and pixel ratios 1, 2 and 3: its drawing
//       buffer, the score's place, and ratio-W-R.png of each.
//   node play.mjs SITE OUT no-webgl
//       a browser without WebGL: the page says so in words; no-webgl.png.
//   node play.mjs SITE OUT touch
//       a phone held upright and on its side (O is portrait or landscape):
//       touch-O-start.png; touch-O-moved.png after Move right three times
//       and Move left once; touch-O-turned.png after Barrel left five
//       times; touch-O-held.png after Move left held for six moves;
//       touch-O-both.png after Fire tapped while Move right is held;
//       touch-O-fired.png three steps after Fire; touch-O-dragged.png after
//       a drag down the field; the page never scrolls or zooms.
//   node play.mjs SITE OUT gamepad
//       a gamepad of the standard mapping, plugged in during play: each of
//       its controls gives the key it stands for, held ones repeat, and
//       pulling it out while held lets go; gamepad-fired.png.
//   node play.mjs SITE OUT fullscreen
//       the page's fullscreen button clicked, and Enter on it back: the
//       canvas fills the screen at its pixel ratio, then the page as
//       before; the click leaves the focus on the field, Enter on the
//       button; fullscreen.png of the screen.
//   node play.mjs SITE OUT lost-game
//       the game left alone until the fleet lands: the page offers a New
//       game under the end message, its live region says so, and on a
//       touch screen (Chromium's phone) a line beside the field says how to
//       start again and the button covers no saucer; lost.png.
//   node play.mjs SITE OUT new-game
//       start.png, the first frame of the page; then play, Escape, and the
//       page's New game button from the keyboard: the new game's field has
//       the focus; fresh.png, the first frame of the new game.
//   node play.mjs SITE OUT pace
//       steps against frames at the engine's own frame rate: 60 steps a
//       second, at most 4 a frame; after a 2 s stall at most 4 in the first
//       frame back, and no burst.
//   node play.mjs SITE OUT thinned
//       the same with the page's frames thinned to every 2nd, 3rd and 4th.
//   node play.mjs SITE OUT hold
//       loaded and left alone for 2 s the game takes no step, and says on
//       the field and in its live region how to start; then a key, a click
//       on the field, a pad's button and (Chromium's phone) a tap each
//       start it, and the key that starts it does what it does too.
//
// Fails on any console message or uncaught exception, and when Escape does
// not end the game with the page saying so.
import { firedPicture, launch, openGame, runScenario, Skip, waitFor, waitingNote } from './browser.mjs';
import { join } from 'node:path';
import { gamepadFixture } from './pads.mjs';
import { covered } from './pictures.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const [site, out, mode] = process.argv.slice(2);
const modes = ['first-frame', 'keys', 'sound', 'context-loss', 'pixel-ratio', 'no-webgl', 'touch', 'gamepad', 'fullscreen',
  'lost-game', 'new-game', 'pace', 'thinned', 'hold'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: play.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}

const counts = (page) => page.evaluate('({ frames: Module.frames, steps: Module.steps })');

// Frames are drawn at whatever rate the software renderer manages; a key
// acts before the next frame, so two frames later it shows.
async function afterFrames(page, n) {
  const { frames } = await counts(page);
  await waitFor(`${n} more frames`, async () => (await counts(page)).frames >= frames + n);
}

async function firstFrame(page, server) {
  await openGame(page, server.url, 1, 1);
  const held = await counts(page);
  await page.screenshotCanvas(join(out, 'first.png'));
  if (held.frames !== 1) throw new Error(`the page drew ${held.frames} frames while held at the first`);
  console.log(`first frame held: ${held.frames} frame, ${held.steps} step`);
}

async function keys(page, server) {
  await openGame(page, server.url, 2);
  const view = await page.evaluate('({ viewport: innerHeight, page: document.documentElement.scrollHeight })');
  if (view.page <= view.viewport) throw new Error(`the page (${view.page} px) fits the window (${view.viewport} px): nothing to scroll`);
  await page.screenshotCanvas(join(out, 'start.png'));
  // Upper case, with Shift or with Caps Lock on, moves nothing.
  for (const key of ['A', 'D']) {
    await page.key(key, { shift: true });
    await page.key(key);
    await afterFrames(page, 2);
    await page.screenshotCanvas(join(out, `upper-${key}.png`));
  }
  await page.keys('d', 'd', 'd');
  await afterFrames(page, 2);
  await page.screenshotCanvas(join(out, 'moved.png'));
  await page.keys('Left', 'Left', 'Left', 'Left', 'Left');
  await afterFrames(page, 2);
  await page.screenshotCanvas(join(out, 'turned.png'));
  await firedPicture(page, () => page.key('space'), join(out, 'fired.png'));
  // Dragging down with the left button tilts the view.
  const box = await page.evaluate('(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left, y: r.top }; })()');
  await page.drag(box.x + 900, box.y + 400, 0, 120);
  await afterFrames(page, 2);
  await page.screenshotCanvas(join(out, 'dragged.png'));
  // A right click puts the view back as it started.
  await page.rightClick(box.x + 900, box.y + 400);
  await afterFrames(page, 2);
  await page.screenshotCanvas(join(out, 'reset.png'));
  const scroll = await page.evaluate('scrollY');
  if (scroll !== 0) throw new Error(`the keys scrolled the page to ${scroll}`);

  await page.key('Escape');
  await waitFor('the page to say the game has ended', () =>
    page.evaluate("getComputedStyle(document.getElementById('ended')).display !== 'none'"));
  const ended = await counts(page);
  // The loop has stopped: a while later no frame has been drawn.
  await sleep(1000);
  const later = await counts(page);
  if (later.frames !== ended.frames) throw new Error(`${later.frames - ended.frames} frames drawn after Escape`);
  const message = await page.evaluate("document.getElementById('ended').textContent");
  if (!/ended/.test(message) || !/New game/.test(message)) throw new Error(`the end message reads "${message}"`);
  await page.screenshotPage(join(out, 'ended.png'));
  console.log(`keys: ${ended.frames} frames, ${ended.steps} steps before Escape; the page says: ${message}`);
}

// Installed before the page's scripts: notes every AudioContext made and
// every sound started on one.
function audioWatch() {
  const Original = window.AudioContext;
  window.audioContexts = [];
  window.AudioContext = class extends Original {
    constructor(...options) {
      super(...options);
      window.audioContexts.push(this);
    }
  };
  window.soundsStarted = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...times) {
    window.soundsStarted += 1;
    return start.apply(this, times);
  };
}

async function sound(page, server) {
  const audio = () => page.evaluate('({ states: audioContexts.map((c) => c.state), started: soundsStarted })');
  await page.addInitScript(`(${audioWatch})()`);
  // Held for the player, space starts the game and fires at once.
  await openGame(page, server.url, 1, null, { start: false });
  // Browsers let audio start only from a gesture: the page makes none before.
  const before = await audio();
  if (before.states.length > 0) throw new Error(`audio (${before.states.join(', ')}) before any key`);
  await page.key('space');
  await waitFor('sounds after space', async () => (await audio()).started >= 2);
  const after = await audio();
  console.log(`sound: no audio before the first key, ${after.states.join(', ')} after; ${after.started} sounds after space`);
  // Firefox opens its audio only on a sound device, and this machine has none.
  const unheard = page.engine === 'firefox' && after.states.length > 0 && after.states.every((state) => state === 'suspended');
  if (!unheard && !after.states.includes('running')) throw new Error(`audio ${after.states.join(', ') || 'absent'} after a key`);
  if (!unheard) await resumedAfterSuspend(page);

  await openGame(page, `${server.url}?sound=0`, 1, null, { start: false });
  await page.key('space');
  await afterFrames(page, 2);
  const off = await audio();
  if (off.states.length > 0 || off.started > 0) throw new Error(`?sound=0: ${off.states.length} audio contexts, ${off.started} sounds`);
  // m has no sound to turn on, and says so.
  await page.key('m');
  const said = await waitFor('the sound\'s note', () => page.evaluate('Module.notes.notice'));
  if (said !== 'Sound off for this run') throw new Error(`?sound=0, then m: the field says "${said}"`);
  console.log(`?sound=0: no audio context, no sound; m says "${said}"`);
  if (unheard) throw new Skip('all the above checked, but not that the audio runs: Firefox keeps it suspended with no sound device');
}

// The audio suspended after play began, as iOS does for a call or another
// app: the next key resumes it, and so does the page coming back into view.
async function resumedAfterSuspend(page) {
  const states = () => page.evaluate('audioContexts.map((c) => c.state).join()');
  const suspend = async () => {
    await page.evaluate('Promise.all(audioContexts.map((c) => c.suspend()))');
    await sleep(1500);
    const now = await states();
    if (/running/.test(now)) throw new Error(`the audio (${now}) resumed by itself, with no gesture`);
  };
  await suspend();
  await page.key('d');
  await waitFor('the audio resumed by a key', async () => !/suspended/.test(await states()), 10);
  console.log(`sound: suspended after play, running again after the next key (${await states()})`);
  if (page.engine !== 'chromium') return;
  await suspend();
  const other = await page.browser.newPage();
  await other.bringToFront();
  await waitFor('the page hidden', () => page.evaluate('document.hidden'));
  await other.close();
  await page.page.bringToFront();
  await waitFor('the audio resumed as the page shows again', async () => !/suspended/.test(await states()), 10);
  console.log(`sound: suspended, hidden and shown again: running (${await states()})`);
}

const hold = (page, held) => page.evaluate(`Module.stepsHeld = ${held}`);

async function contextLoss(page, server) {
  await openGame(page, server.url, 2);
  await page.keys('d', 'd', 'Left');
  await afterFrames(page, 3);
  // One frame drawn with the steps held: the state the game is in.
  await hold(page, true);
  await page.allowFrames(0);
  await page.allowFrames(1);
  await page.screenshotCanvas(join(out, 'before.png'));
  await page.evaluate("window.loser = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context'); loser.loseContext()");
  await hold(page, false);
  const lost = await counts(page);
  await page.allowFrames(null);
  await sleep(1500);
  const still = await counts(page);
  if (still.frames !== lost.frames || still.steps !== lost.steps) {
    throw new Error(`while lost: ${still.frames - lost.frames} frames and ${still.steps - lost.steps} steps`);
  }
  const noteShown = () => page.evaluate("getComputedStyle(document.querySelector('.lost-note')).display !== 'none'");
  if (!(await noteShown())) throw new Error('while lost the page does not say why the picture is gone');
  await hold(page, true);
  await page.allowFrames(0);
  await page.evaluate('loser.restoreContext()');
  await waitFor('the frames after the restore', async () => {
    await page.allowFrames(1);
    return (await counts(page)).frames > still.frames;
  });
  await page.screenshotCanvas(join(out, 'restored.png'));
  if (await noteShown()) throw new Error('the note of the lost picture stays after the restore');
  await hold(page, false);
  await page.allowFrames(null);
  await afterFrames(page, 10);
  const after = await counts(page);
  if (after.steps < still.steps + 5) throw new Error(`after the restore only ${after.steps - still.steps} steps`);
  console.log(`context lost for 1.5 s: no frame, no step (${lost.steps} steps before); ${after.steps - still.steps} steps since it came back`);
}

// What is wrong with a drawing buffer for a canvas of `css` pixels at
// `ratio`: it must have one pixel for each device pixel, unless that is
// over the 2.5 million pixels a software renderer is given, when it shrinks
// evenly to just under that. Empty when right.
function bufferMisfit(css, ratio, buffer, software = true) {
  const softwareLimit = 2.5e6;
  const device = [css[0] * ratio, css[1] * ratio];
  const [bw, bh] = buffer;
  if (!software || device[0] * device[1] <= softwareLimit) {
    return bw === device[0] && bh === device[1] ? '' : `a buffer of ${bw}x${bh}, not ${device.join('x')}`;
  }
  const fits = bw * bh <= softwareLimit && bw * bh >= 0.97 * softwareLimit && Math.abs(bw / bh - device[0] / device[1]) <= 0.01;
  return fits ? '' : `a buffer of ${bw}x${bh} for ${device.join('x')} device pixels`;
}

// The canvas `width` CSS pixels wide at `ratio`: its drawing buffer, right
// for its size, and where the score stands on it; ratio-W-R.png of it.
async function canvasAt(page, width, ratio) {
  await page.setViewport({ width, height: 1000, ratio });
  const wanted = await waitFor(`the canvas at ${width} px and ratio ${ratio}`, async () => {
    const c = await page.evaluate(`(() => { const c = Module.canvas; return { css: [c.clientWidth, c.clientHeight], buffer: [c.width, c.height], ratio: devicePixelRatio }; })()`);
    return c.ratio === ratio && c.css[0] === width ? c : null;
  });
  await afterFrames(page, 3);
  const now = await page.evaluate(`(() => { const c = Module.canvas; const box = c.getBoundingClientRect();
    const range = document.createRange(); range.selectNodeContents(document.getElementById('hud'));
    const text = range.getBoundingClientRect();
    return { buffer: [c.width, c.height], text: [text.left - box.left, text.top - box.top, text.width, text.height] }; })()`);
  const [bw, bh] = now.buffer;
  const wrong = bufferMisfit(wanted.css, ratio, now.buffer);
  if (wrong) throw new Error(`${width} px at ${ratio}: ${wrong}`);
  await page.screenshotCanvas(join(out, `ratio-${width}-${ratio}.png`));
  console.log(`${width}x${wanted.css[1]} CSS px at ratio ${ratio}: buffer ${bw}x${bh}; score at ${now.text.map((v) => v.toFixed(1)).join(', ')}`);
  return now.text;
}

// The drawing buffer and the score at widths of 640 and 1280 CSS pixels:
// in Chromium at pixel ratios 1, 2 and 3 of its emulated screen; in Firefox
// and WebKitGTK, whose ratio is set when they start, in one browser at 2
// and another at 1.
async function pixelRatio(page, server) {
  const seen = {};
  const widths = [640, 1280];
  if (page.engine === 'chromium') {
    await openGame(page, server.url, 2);
    for (const width of widths) for (const ratio of [1, 2, 3]) seen[`${width}@${ratio}`] = await canvasAt(page, width, ratio);
  } else {
    await openGame(page, server.url, 2);
    for (const width of widths) seen[`${width}@2`] = await canvasAt(page, width, 2);
    const plain = await launch(page.engine, { width: 1280, height: 1000, ratio: 1 }, server);
    try {
      await openGame(plain, server.url, 2);
      for (const width of widths) seen[`${width}@1`] = await canvasAt(plain, width, 1);
    } finally {
      await plain.close();
      page.console.push(...plain.console);
    }
  }
  // The score stands in the same place at every ratio, and twice as far on
  // the canvas twice as wide; as large beside the scene at 1280 as the
  // desktop's 24 px, at 640 it is held at the page's 16 px words.
  const near = (a, b, pixels = 1) => a.every((v, i) => Math.abs(v - b[i]) <= pixels);
  for (const key of Object.keys(seen)) {
    const [width, ratio] = key.split('@');
    if (!near(seen[key], seen[`${width}@1`])) throw new Error(`the score at ${width} px moves at ratio ${ratio}: ${seen[key]}, ${seen[`${width}@1`]}`);
  }
  // The browser rounds the font's ascent and descent to whole pixels at
  // each size: a pixel at 640 is two doubled.
  const doubled = seen['640@1'].map((v) => 2 * v);
  if (!near(seen['1280@1'].slice(0, 2), doubled.slice(0, 2), 2)) {
    throw new Error(`the score at 1280 px (${seen['1280@1']}) is not where it is at 640 px, doubled (${doubled})`);
  }
  const held = (seen['1280@1'][3] * 16) / 24;
  if (Math.abs(seen['640@1'][3] - held) > 2) throw new Error(`the score at 640 px is ${seen['640@1'][3]} px high, not ${held.toFixed(1)} (16 px)`);
}

async function noWebGL(page, server) {
  // Asked before the load, the old document may still be the one answering.
  await page.goto(server.url);
  await waitFor('the page to say it needs WebGL', () =>
    page.evaluate("getComputedStyle(document.getElementById('no-webgl')).display !== 'none'"));
  const shown = await page.evaluate(`({ text: document.getElementById('no-webgl').textContent.replace(/\\s+/g, ' ').trim(),
    canvas: getComputedStyle(Module.canvas).display, frames: Module.frames || 0 })`);
  if (!/WebGL/.test(shown.text) || !/reload/i.test(shown.text)) throw new Error(`the page says: ${shown.text}`);
  if (shown.canvas !== 'none' || shown.frames !== 0) throw new Error(`a canvas (${shown.canvas}) and ${shown.frames} frames without WebGL`);
  await page.screenshotPage(join(out, 'no-webgl.png'));
  console.log(`without WebGL the page says: ${shown.text}`);
}

const keyCount = (page, name) => page.evaluate(`(Module.keys || {})[${JSON.stringify(name)}] || 0`);

// A control held with `press` until it has given `want` of `key`, then let
// go with `release`. It must repeat as a held key does on a desktop, one
// move, a first repeat after 660 ms, then 25 a second, and never faster: a
// busy machine makes repeats late, never early, so only the early side is
// timed, from before the press.
async function heldRepeats(page, key, press, release, what, want = 6) {
  const firstRepeatMs = 660;
  const periodMs = 40;
  const before = await keyCount(page, key);
  const start = Date.now();
  await press();
  try {
    for (;;) {
      const moves = (await keyCount(page, key)) - before;
      const ms = Date.now() - start;
      // One more for the page's frame clock, which can run a frame ahead.
      const most = 2 + (ms >= firstRepeatMs ? Math.floor((ms - firstRepeatMs) / periodMs) + 1 : 0);
      if (moves > most) throw new Error(`${what}: ${moves} moves ${ms} ms after the press, faster than a held key`);
      if (moves >= want) return { moves, ms };
      if (ms > 30000) throw new Error(`${what}: ${moves} moves in ${ms} ms, not repeating`);
      await sleep(20);
    }
  } finally {
    await release();
  }
}

// Holds the game's frames, lets one more be drawn with the steps held, and
// takes its picture: what the game is now, whatever the frame rate.
async function stillPicture(page, path) {
  await hold(page, true);
  await page.allowFrames(0);
  await page.allowFrames(1);
  await page.screenshotCanvas(path);
  await hold(page, false);
  await page.allowFrames(null);
}

// The field's place and size on the page and its drawing buffer's, the same
// at two looks with two frames drawn between them.
async function fieldSettled(page) {
  let last = null;
  await waitFor('the field to settle at its size', async () => {
    const now = await page.evaluate(`(() => { const r = Module.canvas.getBoundingClientRect();
      return { frames: Module.frames, size: [r.left, r.top, r.width, r.height, Module.canvas.width, Module.canvas.height].join(' ') }; })()`);
    if (last === null || now.size !== last.size) last = now;
    return now.size === last.size && now.frames >= last.frames + 2;
  });
}

async function touchOn(page, orientation) {
  const [width, height] = orientation === 'portrait' ? [390, 844] : [844, 390];
  await page.setViewport({ width, height, ratio: 2, mobile: true, touch: true });
  await openGame(page, page.url, 2);
  const name = (picture) => join(out, `touch-${orientation}-${picture}.png`);
  const tap = async (at) => (await page.touchStart(at.x, at.y)).end();
  // Chromium's emulated phone is a coarse pointer from the start; Firefox
  // has touch events but no touch screen to report, and the page takes the
  // first touch for one.
  if (page.engine !== 'chromium') await tap(await page.evaluate('(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left + 10, y: r.top + 10 }; })()'));
  // That first touch brings the touch controls, and the field takes its new
  // size over the next frames: it is pictured once it has settled.
  await fieldSettled(page);
  const layout = await page.evaluate(`(() => {
    const canvas = Module.canvas.getBoundingClientRect();
    const names = ['Move left', 'Move right', 'Barrel left', 'Barrel right', 'Fire'];
    return { touch: document.body.classList.contains('touch'), buttons: names.map((n) => {
      const b = document.querySelector('button[aria-label="' + n + '"]');
      const r = b ? b.getBoundingClientRect() : null;
      const inView = r && r.width >= 44 && r.height >= 44 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
      const onField = r && r.left < canvas.right && r.right > canvas.left && r.top < canvas.bottom && r.bottom > canvas.top;
      return { name: n, inView, onField };
    }) }; })()`);
  if (!layout.touch) throw new Error(`${orientation}: no touch controls on a touch screen`);
  for (const b of layout.buttons) {
    if (!b.inView || b.onField) throw new Error(`${orientation}: ${b.name} ${b.inView ? 'covers the field' : 'is not a thumb-sized button in view'}`);
  }
  const centre = {};
  for (const [control, label] of [['left', 'Move left'], ['right', 'Move right'], ['barrelLeft', 'Barrel left'], ['fire', 'Fire']]) {
    centre[control] = await page.centreOf(`button[aria-label="${label}"]`);
  }
  await stillPicture(page, name('start'));
  for (const control of ['right', 'right', 'right', 'left']) await tap(centre[control]);
  await afterFrames(page, 2);
  await stillPicture(page, name('moved'));
  for (let i = 0; i < 5; ++i) await tap(centre.barrelLeft);
  await afterFrames(page, 2);
  await stillPicture(page, name('turned'));
  let finger;
  const held = await heldRepeats(page, 'a', async () => { finger = await page.touchStart(centre.left.x, centre.left.y); },
    () => finger.end(), `${orientation}: Move left held`);
  await afterFrames(page, 2);
  await stillPicture(page, name('held'));
  // Two fingers: one holds Move right while the other taps Fire.
  const shots = await keyCount(page, ' ');
  const moves = await keyCount(page, 'd');
  const mover = await page.touchStart(centre.right.x, centre.right.y);
  const firer = await page.touchStart(centre.fire.x, centre.fire.y);
  await firer.end();
  await mover.end();
  if ((await keyCount(page, ' ')) !== shots + 1 || (await keyCount(page, 'd')) < moves + 1) {
    throw new Error(`${orientation}: Fire while Move right was held did not give both`);
  }
  await afterFrames(page, 2);
  await stillPicture(page, name('both'));
  await firedPicture(page, () => tap(centre.fire), name('fired'));
  // A drag down the field tilts the view, as the mouse does.
  const field = await page.evaluate('(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left + r.width * 0.7, y: r.top + r.height * 0.3, h: r.height }; })()');
  const dragger = await page.touchStart(field.x, field.y);
  for (let i = 1; i <= 8; ++i) await dragger.move(field.x, field.y + (field.h * 0.3 * i) / 8);
  await dragger.end();
  await afterFrames(page, 2);
  await stillPicture(page, name('dragged'));
  const view = await page.evaluate('({ scroll: scrollY, scale: visualViewport.scale })');
  if (view.scroll !== 0 || view.scale !== 1) throw new Error(`${orientation}: the page scrolled to ${view.scroll} or zoomed to ${view.scale}`);
  console.log(`touch, ${orientation}: every control in view and off the field; Move left held gave ${held.moves} moves in ${held.ms} ms`);
}

async function touch(page, server) {
  if (page.engine === 'webkit') await page.touchStart();
  page.url = server.url;
  await touchOn(page, 'portrait');
  await touchOn(page, 'landscape');
}

async function gamepad(page, server) {
  await page.addInitScript(`(${gamepadFixture})()`);
  await openGame(page, server.url, 2);
  await afterFrames(page, 5);
  // With no pad, the first frame asks once and the others not at all.
  const idleReads = await page.evaluate('padReads');
  if (idleReads !== 1) throw new Error(`gamepad: with no pad the page read the pads ${idleReads} times, not once`);
  // Plugged in during play.
  await page.evaluate('plugPad()');
  const keyNames = { moveLeft: 'a', moveRight: 'd', barrelLeft: 'special 100', barrelRight: 'special 102', fire: ' ' };
  const table = [
    ['d-pad left', 'setButton(14, 1)', 'setButton(14, 0)', 'moveLeft'],
    ['d-pad right', 'setButton(15, 1)', 'setButton(15, 0)', 'moveRight'],
    ['left stick left', 'setAxis(0, -0.9)', 'setAxis(0, 0)', 'moveLeft'],
    ['left stick right', 'setAxis(0, 0.8)', 'setAxis(0, 0.1)', 'moveRight'],
    ['left shoulder', 'setButton(4, 1)', 'setButton(4, 0)', 'barrelLeft'],
    ['right shoulder', 'setButton(5, 1)', 'setButton(5, 0)', 'barrelRight'],
    ['right stick left', 'setAxis(2, -1)', 'setAxis(2, 0)', 'barrelLeft'],
    ['right stick right', 'setAxis(2, 1)', 'setAxis(2, 0.2)', 'barrelRight'],
    ['south face button', 'setButton(0, 1)', 'setButton(0, 0)', 'fire'],
    ['right trigger', 'setButton(7, 0.9)', 'setButton(7, 0.1)', 'fire'],
  ];
  const given = () => page.evaluate('({ ...(Module.keys || {}) })');
  for (const [label, press, release, control] of table) {
    const before = await given();
    const count = (keys, c) => keys[keyNames[c]] || 0;
    await page.evaluate(press);
    // Let go once the press has acted: held past the first repeat's 660 ms,
    // as a slow frame can make it, it would rightly repeat.
    await waitFor(`${label} to act`, async () => count(await given(), control) > count(before, control));
    await page.evaluate(release);
    await afterFrames(page, 3);
    const after = await given();
    for (const c of Object.keys(keyNames)) {
      const given = count(after, c) - count(before, c);
      if (given !== (c === control ? 1 : 0)) throw new Error(`${label}: ${given} of ${keyNames[c]}`);
    }
  }
  // A stick and a trigger resting near half way, their noise crossing it
  // at each reading: one press, and from then on no more than a held key's
  // repeats (the first after 660 ms).
  const noisy = [
    ['the left stick', 'moveRight', 'setAxis(0, n % 2 ? 0.512 : 0.488)', 'setAxis(0, 0)'],
    ['the right trigger', 'fire', 'setButton(7, n % 2 ? 0.512 : 0.488)', 'setButton(7, 0)'],
  ];
  for (const [label, control, noise, rest] of noisy) {
    const before = await given();
    // For under half a second, well before a first repeat at any frame rate.
    await page.evaluate(`window.jitterReads = []; window.jitter = (n) => {
      if (performance.now() - jitterReads[0] > 450) { ${rest}; return false; }
      ${noise};
      return true;
    }`);
    await waitFor(`${label}'s noise to end`, () => page.evaluate('window.jitter === null'));
    await afterFrames(page, 3);
    const ms = await page.evaluate('jitterReads[jitterReads.length - 1] - jitterReads[0]');
    const reads = await page.evaluate('jitterReads.length');
    const after = await given();
    const most = ms < 660 ? 1 : 2 + Math.floor((ms - 660) / 40);
    for (const c of Object.keys(keyNames)) {
      const count = (keys) => keys[keyNames[c]] || 0;
      const got = count(after) - count(before);
      if (c === control ? got < 1 || got > most : got !== 0) {
        throw new Error(`${label} near half way for ${reads} readings in ${Math.round(ms)} ms: ${got} of ${keyNames[c]}`);
      }
    }
    const pressed = (after[keyNames[control]] || 0) - (before[keyNames[control]] || 0);
    console.log(`gamepad: ${label} near half way for ${reads} readings in ${Math.round(ms)} ms: ${pressed} of ${keyNames[control]}, at most ${most}`);
  }
  // A held control repeats; pulling the pad out while it is held lets go.
  const held = await heldRepeats(page, 'd', () => page.evaluate('setButton(15, 1)'), () => page.evaluate('unplugPad()'),
    'the d-pad held');
  await afterFrames(page, 2);
  const unplugged = await keyCount(page, 'd');
  await sleep(1000);
  if ((await keyCount(page, 'd')) !== unplugged) throw new Error('the cannon went on moving after the pad was pulled out');
  // Back in, its fire button fires: the shots show.
  await page.evaluate('plugPad()');
  await firedPicture(page, async () => {
    await page.evaluate('setButton(0, 1)');
    await page.allowFrames(1);
    await page.evaluate('setButton(0, 0)');
  }, join(out, 'gamepad-fired.png'));
  console.log(`gamepad: every control gives its key once; the d-pad held gave ${held.moves} moves in ${held.ms} ms; unplugged, nothing stays held`);
}

async function fullscreen(page, server) {
  if (page.engine === 'firefox') throw new Skip('Firefox refuses fullscreen to a window without focus, which a bare Xvfb never gives');
  await page.setViewport({ width: 1280, height: 900, ratio: page.engine === 'chromium' ? 1.5 : 1 });
  await openGame(page, server.url, 2);
  const look = () => page.evaluate(`(() => { const c = Module.canvas; return { full: document.fullscreenElement ? document.fullscreenElement.id : '',
    css: [c.clientWidth, c.clientHeight], buffer: [c.width, c.height], window: [innerWidth, innerHeight], ratio: devicePixelRatio,
    label: document.getElementById('fullscreen').getAttribute('aria-label'),
    focus: document.activeElement === c ? 'the field' : document.activeElement.id || document.activeElement.tagName }; })()`);
  const click = async () => {
    const at = await page.centreOf('#fullscreen');
    await page.click(at.x, at.y);
  };
  const before = await look();
  await click();
  const full = await waitFor('the canvas in fullscreen', async () => {
    const now = await look();
    return now.full === 'stage' && now.css[1] !== before.css[1] && !bufferMisfit(now.css, now.ratio, now.buffer) ? now : null;
  });
  // Clicked, the button leaves the keys to the field, where space fires.
  if (full.css[0] !== full.window[0] || full.css[1] !== full.window[1] || full.label !== 'Exit fullscreen' || full.focus !== 'the field') {
    throw new Error(`in fullscreen: ${JSON.stringify(full)}`);
  }
  await afterFrames(page, 2);
  await page.screenshotPage(join(out, 'fullscreen.png'));
  // From the keyboard, Enter on the focused button; it keeps the focus, for
  // the next Enter.
  await page.evaluate("document.getElementById('fullscreen').focus()");
  await page.key('Enter');
  const back = await waitFor('the page back from fullscreen', async () => {
    const now = await look();
    return now.full === '' && now.buffer.join() === before.buffer.join() ? now : null;
  });
  if (back.css.join() !== before.css.join() || back.label !== 'Fullscreen' || back.focus !== 'fullscreen') {
    throw new Error(`back from fullscreen: ${JSON.stringify(back)}`);
  }
  console.log(`fullscreen: the canvas ${full.css.join('x')} CSS px, a buffer of ${full.buffer.join('x')} at ratio ${full.ratio}, the focus on ${full.focus}; ` +
    `back to ${back.css.join('x')} by Enter, the focus on ${back.focus}`);
}

// Left alone, the fleet lands after some 4,600 steps, 77 s at 60 a second.
// Chromium plays it as a phone on its side: beside the field a line says
// how to start again, which a screen without touch does not need.
async function lostGame(page, server) {
  const phone = page.engine === 'chromium';
  if (phone) await page.setViewport({ width: 844, height: 390, ratio: 2, mobile: true, touch: true });
  await openGame(page, server.url, 2);
  const text = () => page.evaluate("document.getElementById('hud').textContent");
  await waitFor('the game to be lost', async () => (await text()) === 'You lost. Press ESC to exit', 500);
  const button = await page.evaluate("getComputedStyle(document.getElementById('new-game')).display");
  if (button === 'none') throw new Error('no New game once the game was lost');
  const end = await page.evaluate(`(() => { const line = document.getElementById('touch-again'); const r = line.getBoundingClientRect();
    const c = Module.canvas.getBoundingClientRect();
    return { news: document.getElementById('end-news').textContent, line: line.textContent, shown: r.width > 0,
      inView: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
      onField: r.left < c.right && r.right > c.left && r.top < c.bottom && r.bottom > c.top }; })()`);
  if (!/^You lost\./.test(end.news) || !/New game/.test(end.news)) throw new Error(`the end's live region reads "${end.news}"`);
  if (end.shown !== phone) throw new Error(`the line for touch screens is ${end.shown ? 'shown' : 'not shown'}`);
  if (phone && (!/New game/.test(end.line) || !end.inView || end.onField)) throw new Error(`the line for touch screens: ${JSON.stringify(end)}`);
  await page.screenshotPage(join(out, 'lost.png'));
  // The button stands above where the fleet has landed (Chromium's shots
  // are of the frame shown; the other engines paint anew).
  if (phone) {
    const seen = await covered(page, join(out, 'lost-covered'));
    if (!seen.boxes.includes('New game') || seen.pixels > 0) {
      throw new Error(`after the loss the New game button covers ${seen.pixels} pixels of saucers or the cannon: ${JSON.stringify(seen.over)}`);
    }
  }
  console.log(`lost game: "${await text()}" and a New game button after ${(await counts(page)).steps} steps; a screen reader hears "${end.news}"` +
    `${phone ? `; beside the field: "${end.line}", the button over no saucer` : ''}`);
}

// The page's first frame, held: the start picture, the same for every
// fresh load.
async function startPicture(page, path) {
  await waitFor('the first frame', async () => (await page.evaluate('heldFrames()')) > 0 && (await counts(page)).frames >= 1);
  await page.screenshotCanvas(path);
}

async function newGame(page, server) {
  await openGame(page, server.url, 1, 1);
  await startPicture(page, join(out, 'start.png'));
  await page.allowFrames(null);
  await page.keys('d', 'd', 'space', 'Left');
  await afterFrames(page, 10);
  await page.key('Escape');
  await waitFor('the New game button', () => page.evaluate("getComputedStyle(document.getElementById('new-game')).display !== 'none'"));
  // From the keyboard: Enter on the focused button (Firefox's automation
  // here presses no button with a key: a click with no pointer, as a
  // screen reader's).
  await page.loadsAnother(async () => {
    if (page.engine === 'firefox') {
      await page.evaluate("document.getElementById('new-game').click()");
    } else {
      await page.evaluate("document.getElementById('new-game').focus()");
      await page.key('Enter');
    }
  }).catch(() => {
    throw new Error('New game, pressed from the keyboard, did nothing');
  });
  await waitFor('the first frame', async () => (await counts(page)).frames >= 1);
  const fresh = await page.evaluate(`({ text: document.getElementById('hud').textContent,
    ended: document.body.classList.contains('game-ended'), button: getComputedStyle(document.getElementById('new-game')).display,
    focus: document.activeElement === Module.canvas ? 'the field' : document.activeElement.tagName })`);
  if (fresh.text !== '0' || fresh.ended || fresh.button !== 'none') throw new Error(`the new game: ${JSON.stringify(fresh)}`);
  // The keys go on to the field, as the button had them: Enter or Space
  // there must not fall to nothing.
  if (fresh.focus !== 'the field') throw new Error(`after New game the focus is on ${fresh.focus}, not the field`);
  // The same picture as a fresh load's, without the ring that shows the focus.
  await page.evaluate('Module.canvas.blur()');
  await startPicture(page, join(out, 'fresh.png'));
  console.log(`new game: a fresh page, score ${fresh.text}, the focus on the field`);
}

// The page's steps against its frames, from frameControl's log of the
// frames it drew: 60 steps a second of real time, only a frame may take no
// more than 4 (below 15 frames a second the game slows). Each interval owes
// its time in steps, at most 4; where an interval is longer than that the
// page may make up a little from the next, so the steps may come up to its
// whole time.
const stepPeriodMs = 1000 / 60;
const maxStepsPerFrame = 4;
function paceOf(log) {
  let owedAtMost = 0;
  let owedAtLeast = 0;
  let most = 0;
  let slowest = 0;
  for (let i = 1; i < log.length; ++i) {
    const interval = log[i][0] - log[i - 1][0];
    owedAtMost += interval / stepPeriodMs;
    owedAtLeast += Math.min(interval, maxStepsPerFrame * stepPeriodMs) / stepPeriodMs;
    most = Math.max(most, log[i][1] - log[i - 1][1]);
    slowest = Math.max(slowest, interval);
  }
  const seconds = (log[log.length - 1][0] - log[0][0]) / 1000;
  const steps = log[log.length - 1][1] - log[0][1];
  return { seconds, steps, owedAtLeast, owedAtMost, most, slowest, framesPerSecond: (log.length - 1) / seconds, stepsPerSecond: steps / seconds };
}

function checkPace(what, pace) {
  const describe = `${pace.framesPerSecond.toFixed(1)} frames/s, ${pace.stepsPerSecond.toFixed(1)} steps/s ` +
    `(${pace.steps} steps in ${pace.seconds.toFixed(2)} s, real time ${pace.owedAtLeast.toFixed(1)}` +
    `${pace.owedAtMost > pace.owedAtLeast + 0.5 ? `-${pace.owedAtMost.toFixed(1)}` : ''}), ` +
    `at most ${pace.most} a frame, the slowest frame ${pace.slowest.toFixed(1)} ms`;
  if (pace.most > maxStepsPerFrame) throw new Error(`${what}: ${pace.most} steps in one frame: ${describe}`);
  if (pace.steps < 0.97 * pace.owedAtLeast - 1 || pace.steps > 1.03 * pace.owedAtMost + 1) {
    throw new Error(`${what}: not real time: ${describe}`);
  }
  console.log(`${what}: ${describe}`);
  return pace;
}

const ordinal = (n) => `${n}${{ 1: 'st', 2: 'nd', 3: 'rd' }[n] || 'th'}`;
const readLog = (page) => page.evaluate('(() => { const log = frameControl.log; frameControl.log = null; return log; })()');

// The page's frames thinned to every `thin`-th real one, for `seconds`.
async function paceThinned(page, thin, seconds) {
  await page.evaluate(`frameControl.thin = ${thin}`);
  await sleep(500);
  await page.evaluate('frameControl.log = []');
  await sleep(seconds * 1000);
  return checkPace(thin === 1 ? "at the engine's own rate" : `every ${ordinal(thin)} frame`, paceOf(await readLog(page)));
}

// The page's frames held for two seconds, as a hidden tab or a frozen page
// holds them: at most 4 steps in the first frame back, and then real time
// again, nothing made up.
async function paceAfterStall(page, thin) {
  const before = await page.evaluate('(frameControl.stalled = true, frameControl.log = [], Module.steps)');
  await sleep(2000);
  await page.evaluate('frameControl.stalled = false');
  await waitFor('frames after the stall', () => page.evaluate('frameControl.log.length >= 12'));
  const log = await readLog(page);
  const first = log[0][1] - before;
  if (first > maxStepsPerFrame) throw new Error(`${first} steps in the first frame after a 2 s stall`);
  const after = checkPace(`after a 2 s stall${thin === 1 ? '' : ` (every ${ordinal(thin)} frame)`}`, paceOf(log));
  console.log(`  the first frame back made ${first} steps`);
  return { first, after };
}

async function pace(page, server) {
  await openGame(page, server.url, 2);
  await paceThinned(page, 1, 4);
  await paceAfterStall(page, 1);
}

async function thinned(page, server) {
  await openGame(page, server.url, 2);
  for (const thin of [2, 3, 4]) {
    await paceThinned(page, thin, 3);
    await paceAfterStall(page, thin);
  }
}

async function waitsForPlayer(page, server) {
  const field = () => page.centreOf('#canvas');
  const ways = [
    ['a key', () => page.key('d')],
    ['a click on the field', async () => { const at = await field(); await page.click(at.x, at.y); }],
    // Y, a button of none of the game's controls.
    ["a pad's button", () => page.evaluate('plugPad(); setButton(3, 1)')],
  ];
  if (page.engine === 'chromium') {
    ways.push(['a tap on the field', async () => {
      const at = await field();
      await (await page.touchStart(at.x, at.y)).end();
    }]);
  }
  await page.addInitScript(`(${gamepadFixture})()`);
  for (const [what, start] of ways) {
    if (what === 'a tap on the field') await page.setViewport({ width: 844, height: 390, ratio: 2, mobile: true, touch: true });
    await openGame(page, server.url, 1, null, { start: false });
    await sleep(2000);
    const held = await page.evaluate(`({ steps: Module.steps || 0, frames: Module.frames,
      note: Module.notes && Module.notes.centre, said: document.querySelector('.field-notes[aria-live]').textContent })`);
    if (held.steps !== 0) throw new Error(`left alone for 2 s after load the game took ${held.steps} steps`);
    if (held.note !== waitingNote || !held.said.includes(waitingNote)) {
      throw new Error(`held, the field says "${held.note}" and its live region "${held.said}"`);
    }
    await start();
    await waitFor(`the game to step after ${what}`, async () => (await counts(page)).steps >= 10, 30);
    const after = await page.evaluate('({ note: Module.notes.centre, said: document.querySelector(".field-notes[aria-live]").textContent })');
    if (after.note || after.said) throw new Error(`after ${what} the field still says "${after.note}" ("${after.said}")`);
    if (what === 'a key' && (await keyCount(page, 'd')) !== 1) throw new Error('the first key, d, did not also move the cannon');
    console.log(`hold: ${held.frames} frames drawn and no step in 2 s, "${held.note}" on the field and in its live region; ${what} started the game`);
  }
}

// The canvas fills the page's width: 1280 wide, it is the desktop window's
// 1280x640. For the keys, a window shorter than the page, so that keys the
// page let through would scroll it. Firefox and WebKitGTK take their pixel
// ratio when they start.
const options = (engine) => ({
  width: 1280,
  height: mode === 'keys' ? 800 : 1000,
  webgl: mode !== 'no-webgl',
  ratio: mode === 'pixel-ratio' && engine !== 'chromium' ? 2 : 1,
});
await runScenario(site, options,
  { 'first-frame': firstFrame, keys, sound, 'context-loss': contextLoss, 'pixel-ratio': pixelRatio, 'no-webgl': noWebGL,
    touch, gamepad, fullscreen, 'lost-game': lostGame, 'new-game': newGame, pace, thinned, hold: waitsForPlayer }[mode]);
