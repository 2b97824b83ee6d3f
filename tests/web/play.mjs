// Plays the web build in headless Chromium and leaves canvas screenshots
// (PNG) in OUT for the test scripts to check by pixels.
//
//   node --experimental-websocket play.mjs SITE OUT first-frame
//       first.png: the first frame, with the page held there.
//   node --experimental-websocket play.mjs SITE OUT sound
//       no screenshots: the page's audio waits for the first key, space
//       then plays sounds, and with ?sound=0 there is no audio at all.
//   node --experimental-websocket play.mjs SITE OUT keys
//       start.png; moved.png after d d d; turned.png after five Left;
//       fired.png three steps after space; dragged.png after a drag down;
//       reset.png after a right click;
//       then Escape, and ended.png of the whole page.
//
// Fails on any console error or uncaught exception, and when Escape does
// not end the game with the page saying so.
import { launch, openGame, serveFolder, waitFor } from './browser.mjs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const [site, out, mode] = process.argv.slice(2);
if (!site || !out || !['first-frame', 'keys', 'sound'].includes(mode)) {
  console.error('usage: play.mjs SITE OUT first-frame|keys|sound');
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

const server = await serveFolder(site);
// The canvas fills the page's width: 1280 wide, it is the desktop window's
// 1280x640. For the keys, a window shorter than the page, so that keys the
// page let through would scroll it.
const page = await launch({ width: 1280, height: mode === 'keys' ? 800 : 1000 });
let failed = false;
try {
  await { 'first-frame': firstFrame, keys, sound }[mode](page, server);
} catch (error) {
  console.error(`FAIL: ${error.message}`);
  failed = true;
} finally {
  const errors = page.errors();
  if (errors.length > 0) {
    console.error(`FAIL: console errors:\n  ${errors.join('\n  ')}`);
    failed = true;
  }
  await page.close();
  server.close();
}
process.exit(failed ? 1 : 0);
