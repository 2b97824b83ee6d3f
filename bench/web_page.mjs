// The web page's pace in headless Chromium (SwiftShader): frames drawn and
// game steps made per second of page time, after a shot so that the shots
// are drawn too.
//   node --experimental-websocket bench/web_page.mjs SITE SECONDS
// Prints: web_fps F web_steps S
import { launch, openGame, serveFolder } from '../tests/web/browser.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const [site, seconds = '10'] = process.argv.slice(2);
const server = await serveFolder(site);
const page = await launch();
try {
  await openGame(page, server.url, 2);
  await page.key('space');
  await sleep(1000);
  const sample = () => page.evaluate('({ frames: Module.frames, steps: Module.steps, now: performance.now() })');
  const from = await sample();
  await sleep(Number(seconds) * 1000);
  const to = await sample();
  const elapsed = (to.now - from.now) / 1000;
  const rate = (n) => (n / elapsed).toFixed(2);
  console.log(`web_fps ${rate(to.frames - from.frames)} web_steps ${rate(to.steps - from.steps)}`);
  const errors = page.errors();
  if (errors.length > 0) console.error(`web_page: console errors:\n  ${errors.join('\n  ')}`);
} finally {
  await page.close();
  server.close();
}
