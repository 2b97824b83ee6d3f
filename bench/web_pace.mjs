// The web page's pace in one browser engine: frames drawn and steps made per
// second of page time, and the page's script per frame (the median time in
// its animation-frame callbacks), at the engine's own frame rate or with the
// page's frames thinned to every THIN-th real one; two-cores runs the
// browser on cores 0 and 1 only (Chromium). CPU steal over the measurement
// is printed beside.
//   node bench/web_pace.mjs ENGINE SITE SECONDS [THIN] [two-cores]
// SITE is a folder, or FOLDER?QUERY for a page that takes a query.
// ENGINE is chromium, firefox or webkit. Prints one line:
//   fps F steps S script_ms M steal T
import { setTimeout as sleep } from 'node:timers/promises';
import { launch, openGame, serveFolder } from '../tests/web/browser.mjs';
import { steal } from './web_clocks.mjs';

const [engine, site, seconds = '10', thin = '1', cores = ''] = process.argv.slice(2);
if (!engine || !site) {
  console.error('usage: web_pace.mjs ENGINE SITE [SECONDS] [THIN] [two-cores]');
  process.exit(2);
}

// Cross-origin isolated, for a clock fine enough to time a frame's script.
const [folder, query] = site.split('?');
const server = await serveFolder(folder, { isolated: true });
// Chromium's own compositing kept off SwiftShader, as in the other web rows.
const flags = engine === 'chromium' ? ['--use-angle=swiftshader-webgl', '--disable-gpu-compositing'] : [];
const prefix = cores === 'two-cores' ? ['taskset', '-c', '0,1'] : [];
const page = await launch(engine, { width: 1280, height: 1000, flags, prefix }, server);
try {
  await openGame(page, query ? `${server.url}?${query}` : server.url, 2);
  await page.evaluate(`frameControl.thin = ${Number(thin)}`);
  await sleep(1000);
  const stealFrom = steal();
  await page.evaluate('frameControl.log = []');
  await sleep(Number(seconds) * 1000);
  const log = await page.evaluate('(() => { const log = frameControl.log; frameControl.log = null; return log; })()');
  const stolen = (steal() - stealFrom) / Number(seconds);
  const elapsed = (log[log.length - 1][0] - log[0][0]) / 1000;
  const times = log.slice(1).map((entry) => entry[3]).sort((a, b) => a - b);
  const fps = (log.length - 1) / elapsed;
  const steps = (log[log.length - 1][1] - log[0][1]) / elapsed;
  console.log(`fps ${fps.toFixed(2)} steps ${steps.toFixed(2)} script_ms ${times[Math.floor(times.length / 2)].toFixed(3)} ` +
    `steal ${stolen.toFixed(2)}`);
} finally {
  await page.close();
  server.close();
  // Chromium's software compositing warns of its own read-backs: not the page's.
  const errors = page.errors();
  if (errors.length > 0) console.error(`web_pace: console errors:\n  ${errors.join('\n  ')}`);
}
