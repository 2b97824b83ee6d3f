// The web page's start in headless Chromium: milliseconds from the start of
// the navigation to the end of the animation frame that drew the game's
// first frame, with the page's files from the network (the local server;
// service worker bypassed, HTTP cache off) and from the service worker's
// cache with the network off. Loads of the two kinds alternate after one
// visit that installs the worker. CPU steal over the run is printed beside.
//   node bench/web_start.mjs SITE [LOADS]
// Prints one line, each time as median, min and max:
//   online_ms M A B cache_ms M A B loads N steal T
import { launch, openGame, serveFolder, waitFor } from '../tests/web/browser.mjs';
import { startClock, steal, summary } from './web_clocks.mjs';

const [site, loads = '7'] = process.argv.slice(2);
const networkOff = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
const networkOn = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// Each load starts from a blank page, and leaves one: the game's frames
// stop, and nothing of it is still loading when the network changes.
async function timedLoad(page, url) {
  await page.goto(url);
  const time = await waitFor('the first frame', () => page.evaluate('window.firstFrameAt'), 60);
  await page.goto('about:blank');
  return time;
}

const server = await serveFolder(site);
const page = await launch('chromium', { width: 1280, height: 1000, flags: ['--use-angle=swiftshader-webgl', '--disable-gpu-compositing'] });
try {
  await page.cdp('Network.enable');
  await openGame(page, server.url, 2);
  await page.evaluate('navigator.serviceWorker.ready.then(() => caches.keys())');
  await page.addInitScript(`(${startClock})()`);
  const online = [];
  const cached = [];
  const stealFrom = steal();
  const started = Date.now();
  for (let i = 0; i < Number(loads); ++i) {
    await page.cdp('Network.setBypassServiceWorker', { bypass: true });
    await page.cdp('Network.setCacheDisabled', { cacheDisabled: true });
    await page.cdp('Network.emulateNetworkConditions', networkOn);
    online.push(await timedLoad(page, server.url));
    await page.cdp('Network.setBypassServiceWorker', { bypass: false });
    await page.cdp('Network.emulateNetworkConditions', networkOff);
    const asked = server.requests.length;
    cached.push(await timedLoad(page, server.url));
    // The browser's own fetch of an icon for its install prompt may straddle
    // the switch (and fail, on the console); the page's files must not.
    const fetched = server.requests.slice(asked).filter((path) => path.startsWith('index.'));
    if (fetched.length > 0) throw new Error(`from the cache, the server was asked for ${fetched.join(', ')}`);
  }
  const stolen = (steal() - stealFrom) / ((Date.now() - started) / 1000);
  const errors = page.errors().filter((line) => !/ERR_INTERNET_DISCONNECTED/.test(line));
  if (errors.length > 0) console.error(`web_start: console errors:\n  ${errors.join('\n  ')}`);
  console.log(`online_ms ${summary(online)} cache_ms ${summary(cached)} loads ${loads} steal ${stolen.toFixed(2)}`);
} finally {
  await page.close();
  server.close();
}
