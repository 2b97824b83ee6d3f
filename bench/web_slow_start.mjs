// Two builds of the web page started on a slow network in headless
// Chromium: 400 kbit/s and 400 ms, the test server's own link (throttling
// in Chromium would not reach the page's worker). Milliseconds from the
// start of the navigation to the first paint with content and to the end of
// the animation frame that drew the game's first frame. Every load is a
// first visit: a server of its own, so an origin with nothing kept. The
// builds' loads alternate; CPU steal over the run is printed beside.
//   node bench/web_slow_start.mjs BEFORE AFTER [LOADS]
// Prints one line, each time as median, min and max:
//   before_frame_ms M A B after_frame_ms M A B before_paint_ms M A B after_paint_ms M A B loads N steal T
import { launch, serveFolder, waitFor } from '../tests/web/browser.mjs';
import { startClock, steal, summary } from './web_clocks.mjs';

const [before, after, loads = '5'] = process.argv.slice(2);
const link = { kbits: 400, latencyMs: 400 };

// The page's worker goes on fetching after the first frame: the server is
// closed under it, and the page left for a blank one.
async function timedLoad(page, site) {
  const server = await serveFolder(site, { link });
  try {
    await page.goto(server.url);
    const frame = await waitFor('the first frame', () => page.evaluate('window.firstFrameAt'), 120);
    const paint = await page.evaluate('window.paintedAt');
    return { frame, paint };
  } finally {
    await page.goto('about:blank');
    server.closeAllConnections();
    server.close();
  }
}

const page = await launch('chromium', { width: 1280, height: 1000, flags: ['--use-angle=swiftshader-webgl', '--disable-gpu-compositing'] });
try {
  await page.addInitScript(`(${startClock})()`);
  const times = { before: [], after: [] };
  const stealFrom = steal();
  const started = Date.now();
  for (let i = 0; i < Number(loads); ++i) {
    times.before.push(await timedLoad(page, before));
    times.after.push(await timedLoad(page, after));
  }
  const stolen = (steal() - stealFrom) / ((Date.now() - started) / 1000);
  const field = (build, what) => summary(times[build].map((t) => t[what]), 0);
  console.log(`before_frame_ms ${field('before', 'frame')} after_frame_ms ${field('after', 'frame')} ` +
    `before_paint_ms ${field('before', 'paint')} after_paint_ms ${field('after', 'paint')} loads ${loads} steal ${stolen.toFixed(2)}`);
} finally {
  await page.close();
}
