// The web page on one fixed frame in headless Chromium (SwiftShader): fire,
// let a set number of steps run, hold the steps, then measure the frames
// drawn per second of page time and the page's own script per frame (the
// median time inside the animation-frame callbacks). A second load of the
// page counts its WebGL calls per frame and what it uploads after its first
// frame. CPU steal over each measurement is printed beside it.
//   node bench/web_page.mjs SITE SECONDS [two-cores] [uncapped] [?QUERY] [no-count]
// two-cores runs Chromium on cores 0 and 1 only; uncapped lifts the 60 Hz
// frame limit, so that the renderer's own rate shows; an option that starts
// with ? is added to the page's address (?multisample=on); no-count skips
// the second load. Prints one line:
//   fps F script_ms S script_mean_ms M script_p90_ms P calls C uploads U
//   upload_bytes B steps N steal T
// A page without the steps hook (an older build) is held by freezing the
// clock its step hold reads.
import { readdirSync, readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { launch, openGame, serveFolder, waitFor } from '../tests/web/browser.mjs';
import { steal } from './web_clocks.mjs';

const [site, seconds = '10', ...options] = process.argv.slice(2);
const stepsBeforeHold = 20;
const countedFrames = 60;

// Installed before the page's scripts.
function meter() {
  const now = performance.now.bind(performance);
  const request = window.requestAnimationFrame.bind(window);
  const m = (window.meter = { recording: false, times: [], frames: 0, now });
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = now();
      callback(time);
      if (m.recording) m.times.push(now() - start);
      m.frames += 1;
    });
  m.holdSteps = () => {
    if ('stepsHeld' in Module || typeof Module._saucersFrame === 'function') {
      Module.stepsHeld = true;
    } else {
      const frozen = now();
      performance.now = () => frozen;
    }
  };
}

function callCounter() {
  const c = (window.glCalls = { calls: 0, uploads: 0, uploadBytes: 0, counting: false });
  const proto = WebGLRenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof descriptor.value !== 'function') continue;
    const original = descriptor.value;
    const upload = name === 'bufferData' || name === 'bufferSubData';
    proto[name] = function (...args) {
      if (c.counting) {
        c.calls += 1;
        if (upload) {
          c.uploads += 1;
          const data = args[name === 'bufferData' ? 1 : 2];
          c.uploadBytes += data && data.byteLength ? data.byteLength : 0;
        }
      }
      return original.apply(this, args);
    };
  }
}

// CPU seconds used so far by Chromium's GPU process, where SwiftShader draws:
// unlike frames per second of wall time, not slowed by the cores other
// machines take.
function gpuSeconds(browserPid) {
  const stats = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ');
      stats.set(Number(entry), { parent: Number(stat[1]), cpu: (Number(stat[11]) + Number(stat[12])) / 100, pid: entry });
    } catch {
      // Gone meanwhile.
    }
  }
  const descends = (pid) => {
    for (let p = pid; p > 1 && stats.has(p); p = stats.get(p).parent) if (p === browserPid) return true;
    return false;
  };
  for (const [pid, process] of stats) {
    try {
      if (descends(pid) && readFileSync(`/proc/${process.pid}/cmdline`, 'utf8').includes('--type=gpu-process')) return process.cpu;
    } catch {
      // Gone meanwhile.
    }
  }
  return NaN;
}

const launchOptions = {
  width: 1280,
  height: 1000,
  flags: ['--use-angle=swiftshader-webgl', '--disable-gpu-compositing',
    ...(options.includes('uncapped') ? ['--disable-frame-rate-limit', '--disable-gpu-vsync'] : [])],
  prefix: options.includes('two-cores') ? ['taskset', '-c', '0,1'] : [],
};

// Opens the page, fires, lets the steps run and holds them.
async function fixedFrame(page, url, extraScript) {
  await page.addInitScript(`(${meter})()`);
  if (extraScript) await page.addInitScript(`(${extraScript})()`);
  await openGame(page, url, 2);
  const before = await page.evaluate('Module.steps || 0');
  await page.key('space');
  await waitFor('the steps after the shot', () => page.evaluate(`(Module.steps || 0) >= ${before + stepsBeforeHold}`));
  await page.evaluate('meter.holdSteps()');
  await sleep(1000);
}

// A second load, with every WebGL call counted: calls per frame, and the
// vertex and index data uploaded after the first frame.
async function countCalls(url) {
  const page = await launch('chromium', launchOptions);
  try {
    await page.addInitScript(`(${callCounter})()`);
    await fixedFrame(page, url);
    const start = await page.evaluate('(glCalls.counting = true, meter.frames)');
    await waitFor('the frames to count', () => page.evaluate(`meter.frames >= ${start + countedFrames}`), 120);
    const counted = await page.evaluate('(glCalls.counting = false, { ...glCalls, frames: meter.frames })');
    const frames = counted.frames - start;
    return { calls: (counted.calls / frames).toFixed(1), uploads: counted.uploads, uploadBytes: counted.uploadBytes };
  } finally {
    await page.close();
  }
}

const server = await serveFolder(site, { isolated: true });
const url = server.url + (options.find((o) => o.startsWith('?')) || '');
try {
  const page = await launch('chromium', launchOptions);
  let result;
  try {
    await fixedFrame(page, url);
    const heldAt = await page.evaluate('Module.steps');
    const from = await page.evaluate('(meter.recording = true, { frames: meter.frames, now: meter.now() })');
    const stealFrom = steal();
    const gpuFrom = gpuSeconds(page.browserPid);
    await sleep(Number(seconds) * 1000);
    const gpuTo = gpuSeconds(page.browserPid);
    const to = await page.evaluate('(meter.recording = false, { frames: meter.frames, now: meter.now(), times: meter.times })');
    const stolen = (steal() - stealFrom) / Number(seconds);
    const elapsed = (to.now - from.now) / 1000;
    const times = to.times.sort((a, b) => a - b);
    const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
    const stepsAfter = (await page.evaluate('Module.steps')) - heldAt;
    const mean = times.reduce((sum, t) => sum + t, 0) / times.length;
    const gpuMs = ((gpuTo - gpuFrom) * 1000) / (to.frames - from.frames);
    result = { fps: ((to.frames - from.frames) / elapsed).toFixed(2), script: at(0.5).toFixed(3), mean: mean.toFixed(3),
      p90: at(0.9).toFixed(3), gpuMs: gpuMs.toFixed(2), stepsAfter, stolen };
    const errors = page.errors();
    if (errors.length > 0) console.error(`web_page: console errors:\n  ${errors.join('\n  ')}`);
  } finally {
    await page.close();
  }

  if (!options.includes('no-count')) Object.assign(result, await countCalls(url));
  console.log(`fps ${result.fps} script_ms ${result.script} script_mean_ms ${result.mean} script_p90_ms ${result.p90} ` +
    `gpu_cpu_ms ${result.gpuMs} calls ${result.calls} ` +
    `uploads ${result.uploads} upload_bytes ${result.uploadBytes} steps ${result.stepsAfter} steal ${result.stolen.toFixed(2)}`);
} finally {
  server.close();
}
