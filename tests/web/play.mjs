// Plays the web build in headless Chromium and leaves canvas screenshots
// (PNG) in OUT for the test scripts to check by pixels.
//
//   node --experimental-websocket play.mjs SITE OUT first-frame
//       first.png: the first frame, with the page held there.
//   node --experimental-websocket play.mjs SITE OUT sound
//       no screenshots: the page's audio waits for the first key, space
//       then plays sounds, and with ?sound=0 there is no audio at all.
//   node --experimental-websocket play.mjs SITE OUT keys
//       start.png; upper-A.png after A with Shift and with Caps Lock, and
//       upper-D.png after D alike;
//       moved.png after d d d; turned.png after five Left;
//       fired.png three steps after space; dragged.png after a drag down;
//       reset.png after a right click;
//       then Escape, and ended.png of the whole page.
//   node --experimental-websocket play.mjs SITE OUT context-loss
//       before.png, then the context lost for a while: no frame and no step;
//       restored.png, the first frame after it comes back, of the same
//       game state (steps held for both pictures); then the game goes on.
//   node --experimental-websocket play.mjs SITE OUT pixel-ratio
//       the canvas at two widths and pixel ratios 1, 2 and 3: its drawing
//       buffer, the score's place, and ratio-W-R.png of each.
//   node --experimental-websocket play.mjs SITE OUT no-webgl
//       a browser without WebGL: the page says so in words; no-webgl.png.
//
// Fails on any console message or uncaught exception, and when Escape does
// not end the game with the page saying so.
import { openGame, runScenario, waitFor } from './browser.mjs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const [site, out, mode] = process.argv.slice(2);
const modes = ['first-frame', 'keys', 'sound', 'context-loss', 'pixel-ratio', 'no-webgl'];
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
  // Shots start inside the saucers' bodies and the cannon's: the frame
  // drawn after three steps, when they have flown a unit and a half. A
  // frame's step is counted at its swap and made after it.
  await page.allowFrames(0);
  await page.key('space');
  const fired = await counts(page);
  while ((await counts(page)).steps < fired.steps + 4) await page.allowFrames(1);
  await page.screenshotCanvas(join(out, 'fired.png'));
  await page.allowFrames(null);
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
  if (!/ended/.test(message) || !/[Rr]eload/.test(message)) throw new Error(`the end message reads "${message}"`);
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
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${audioWatch})()` });
  await openGame(page, server.url, 2);
  const before = await audio();
  if (before.states.includes('running')) throw new Error('audio running before any key');
  await page.key('space');
  await waitFor('sounds after space', async () => (await audio()).started >= 2);
  const after = await audio();
  if (!after.states.includes('running')) throw new Error(`audio ${after.states.join(', ') || 'absent'} after a key`);
  console.log(`sound: audio ${before.states.join(', ')} before the first key, ${after.states.join(', ')} after; ${after.started} sounds after space`);

  await openGame(page, `${server.url}?sound=0`, 2);
  await page.key('space');
  await afterFrames(page, 2);
  const off = await audio();
  if (off.states.length > 0 || off.started > 0) throw new Error(`?sound=0: ${off.states.length} audio contexts, ${off.started} sounds`);
  console.log('?sound=0: no audio context, no sound');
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
  await hold(page, true);
  await page.allowFrames(0);
  await page.evaluate('loser.restoreContext()');
  await waitFor('the frames after the restore', async () => {
    await page.allowFrames(1);
    return (await counts(page)).frames > still.frames;
  });
  await page.screenshotCanvas(join(out, 'restored.png'));
  await hold(page, false);
  await page.allowFrames(null);
  await afterFrames(page, 10);
  const after = await counts(page);
  if (after.steps < still.steps + 5) throw new Error(`after the restore only ${after.steps - still.steps} steps`);
  console.log(`context lost for 1.5 s: no frame, no step (${lost.steps} steps before); ${after.steps - still.steps} steps since it came back`);
}

// The drawing buffer and the score at widths of 640 and 1280 CSS pixels and
// pixel ratios 1, 2 and 3. The software renderer here limits the buffer to
// 2.5 million pixels, so the wider canvas at ratios 2 and 3 shrinks.
async function pixelRatio(page, server) {
  await openGame(page, server.url, 2);
  const softwareLimit = 2.5e6;
  const seen = {};
  for (const width of [640, 1280]) {
    for (const ratio of [1, 2, 3]) {
      await page.send('Emulation.setDeviceMetricsOverride', { width, height: 1000, deviceScaleFactor: ratio, mobile: false });
      const wanted = await waitFor(`the canvas at ${width} px and ratio ${ratio}`, async () => {
        const c = await page.evaluate(`(() => { const c = Module.canvas; return { css: [c.clientWidth, c.clientHeight], buffer: [c.width, c.height], ratio: devicePixelRatio }; })()`);
        return c.ratio === ratio && c.css[0] === width ? c : null;
      });
      await afterFrames(page, 3);
      const now = await page.evaluate(`(() => { const c = Module.canvas; const box = c.getBoundingClientRect();
        const range = document.createRange(); range.selectNodeContents(document.getElementById('hud'));
        const text = range.getBoundingClientRect();
        return { buffer: [c.width, c.height], text: [text.left - box.left, text.top - box.top, text.width, text.height] }; })()`);
      const [cssWidth, cssHeight] = wanted.css;
      const device = [cssWidth * ratio, cssHeight * ratio];
      const [bw, bh] = now.buffer;
      if (device[0] * device[1] <= softwareLimit) {
        if (bw !== device[0] || bh !== device[1]) throw new Error(`${width} px at ${ratio}: a buffer of ${bw}x${bh}, not ${device.join('x')}`);
      } else if (bw * bh > softwareLimit || bw * bh < 0.97 * softwareLimit || Math.abs(bw / bh - device[0] / device[1]) > 0.01) {
        throw new Error(`${width} px at ${ratio}: a buffer of ${bw}x${bh} for ${device.join('x')} device pixels`);
      }
      seen[`${width}@${ratio}`] = now.text;
      await page.screenshotCanvas(join(out, `ratio-${width}-${ratio}.png`));
      console.log(`${width}x${cssHeight} CSS px at ratio ${ratio}: buffer ${bw}x${bh}; score at ${now.text.map((v) => v.toFixed(1)).join(', ')}`);
    }
  }
  // The score stands in the same place at every ratio, and twice as far and
  // as large on the canvas twice as wide.
  const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 1);
  for (const width of [640, 1280]) {
    for (const ratio of [2, 3]) {
      if (!near(seen[`${width}@${ratio}`], seen[`${width}@1`])) throw new Error(`the score at ${width} px moves at ratio ${ratio}`);
    }
  }
  const doubled = seen['640@1'].map((v) => 2 * v);
  if (!near(seen['1280@1'].slice(0, 2), doubled.slice(0, 2)) || Math.abs(seen['1280@1'][3] - doubled[3]) > 2) {
    throw new Error(`the score at 1280 px (${seen['1280@1']}) is not where it is at 640 px, doubled (${doubled})`);
  }
  await page.send('Emulation.clearDeviceMetricsOverride');
}

async function noWebGL(page, server) {
  await page.send('Page.navigate', { url: server.url });
  await waitFor('the page to say it needs WebGL', () =>
    page.evaluate("getComputedStyle(document.getElementById('no-webgl')).display !== 'none'"));
  const shown = await page.evaluate(`({ text: document.getElementById('no-webgl').textContent.replace(/\\s+/g, ' ').trim(),
    canvas: getComputedStyle(Module.canvas).display, frames: Module.frames || 0 })`);
  if (!/WebGL/.test(shown.text) || !/reload/i.test(shown.text)) throw new Error(`the page says: ${shown.text}`);
  if (shown.canvas !== 'none' || shown.frames !== 0) throw new Error(`a canvas (${shown.canvas}) and ${shown.frames} frames without WebGL`);
  await page.screenshotPage(join(out, 'no-webgl.png'));
  console.log(`without WebGL the page says: ${shown.text}`);
}

// The canvas fills the page's width: 1280 wide, it is the desktop window's
// 1280x640. For the keys, a window shorter than the page, so that keys the
// page let through would scroll it.
await runScenario(site, { width: 1280, height: mode === 'keys' ? 800 : 1000, flags: mode === 'no-webgl' ? ['--disable-webgl'] : [] },
  { 'first-frame': firstFrame, keys, sound, 'context-loss': contextLoss, 'pixel-ratio': pixelRatio, 'no-webgl': noWebGL }[mode]);
