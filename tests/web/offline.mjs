// The page as an installed app in a browser (SAUCERS_BROWSER): its
// manifest, its service worker and its cache. Screenshots (PNG) go to OUT.
// The network goes down as the server's connections do: a browser's own
// emulation of it does not reach a service worker's fetches.
//
//   node offline.mjs SITE OUT offline
//       loaded once, then reloaded with the server gone: no file of the
//       page is asked of it, and the game plays; fired.png a few steps
//       after space, with shots in flight.
//   node offline.mjs SITE OUT rebuilt
//       loaded once; the site is then rebuilt (a copy with another page and
//       script, stamped again) and served from the same address: first half
//       deployed (the new worker, the old script), when the old build stays;
//       then whole. The next visit is still the old build, whole; after it
//       the rebuilt page, whole, opens with the network off, and the cache
//       holds its files alone.
//   node offline.mjs SITE OUT install
//       Chromium parses the manifest without a complaint and finds the page
//       installable; every icon the manifest names loads at its size, and
//       one of them is maskable, its saucer inside the safe zone. Only
//       Chromium's automation has an installability check.
//   node offline.mjs SITE OUT refused
//       a browser that refuses the worker, then one without workers: the
//       page plays as before, and says nothing.
//
// Fails on any console message or uncaught exception.
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { firedPicture, openGame, runScenario, stampWorker, waitFor } from './browser.mjs';
import { askedWhileGone, cacheNames, cachedFiles, copySite, markRebuilt, marks, servedFiles, worker } from './sites.mjs';

const [site, out, mode] = process.argv.slice(2);
const modes = ['offline', 'rebuilt', 'install', 'refused'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: offline.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}
const counts = (page) => page.evaluate('({ frames: Module.frames, steps: Module.steps })');

async function offline(page, server) {
  await openGame(page, server.url, 2);
  const names = await cacheNames(page);
  if (names.length !== 1) throw new Error(`caches after the first visit: ${names.join(', ') || 'none'}`);
  server.cut = true;
  await openGame(page, server.url, 2);
  const asked = askedWhileGone(server);
  if (asked.length > 0) throw new Error(`with the server gone, the page asked it for ${asked.join(', ')}`);
  // It plays: space fires, and the shots are drawn in flight.
  await firedPicture(page, () => page.key('space'), join(out, 'fired.png'));
  console.log(`offline: the page from the worker's cache ${names[0]}, nothing asked of the server gone; ` +
    `${(await counts(page)).steps} steps`);
  await forgiveBrowsersOwn(page, server);
}

// Chromium may look at the manifest's icons for its install prompt while
// the server is gone, and say on the console that they did not come: its
// own fetch, not the page's, which asked for nothing (askedWhileGone).
async function forgiveBrowsersOwn(page, server) {
  await page.flushConsole();
  const icons = server.refused.filter((path) => path.startsWith('icons/')).length;
  const browsers = [/icon from the Manifest: .*\/icons\//, /Failed to load resource: net::ERR_EMPTY_RESPONSE/];
  const own = page.console.filter((line) => browsers.some((pattern) => pattern.test(line)));
  if (icons > 0 && own.length <= 2 * icons) page.console = page.console.filter((line) => !own.includes(line));
}

// A copy of the site built again: stamped as it is, it must get the very
// worker it has; then with another page and script, and stamped again.
function rebuild(from, to) {
  copySite(from, to);
  stampWorker(to);
  if (!readFileSync(join(to, worker)).equals(readFileSync(join(from, worker)))) {
    throw new Error(`the same files stamped again give another ${worker}`);
  }
  markRebuilt(to);
}

// The registration's worker after an update check: 'installed' when a new
// build is waiting, 'redundant' when its install failed, 'none' when the
// server's worker is the one in use.
const updated = (page) => page.evaluate(`(async () => {
  const registration = await navigator.serviceWorker.ready;
  await registration.update();
  const worker = registration.installing;
  if (!worker) return registration.waiting ? registration.waiting.state : 'none';
  await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state !== 'installing' && resolve()));
  return worker.state;
})()`);

async function rebuilt(page, server) {
  await openGame(page, server.url, 2);
  const [old] = await cacheNames(page);
  const copy = join(out, 'rebuilt-site');
  rebuild(site, copy);
  server.folder = copy;

  // Half deployed: the rebuilt worker beside the old script. Its install
  // fails on the script's bytes, and the old build stays, whole.
  const script = join(copy, 'index.js');
  const rebuiltScript = readFileSync(script);
  cpSync(join(site, 'index.js'), script);
  await openGame(page, server.url, 2);
  const half = await updated(page);
  if (half !== 'redundant') throw new Error(`half deployed, the rebuilt worker ended ${half}`);
  const kept = await cacheNames(page);
  if (kept.join() !== old) throw new Error(`half deployed, the caches are ${kept.join(', ')}`);
  writeFileSync(script, rebuiltScript);

  // The visit after the whole rebuild: still the old build, whole, from its
  // cache, while the rebuilt one is fetched; then the rebuilt one takes over.
  await openGame(page, server.url, 2);
  const during = await marks(page);
  if (during.html || during.script) throw new Error(`the visit after the rebuild mixed builds: ${JSON.stringify(during)}`);
  const names = await waitFor('the rebuilt page to take over', async () => {
    const now = await cacheNames(page);
    return now.length === 1 && now[0] !== old && now;
  });

  server.cut = true;
  await openGame(page, server.url, 2);
  const after = await marks(page);
  if (!after.html || !after.script) throw new Error(`offline after the rebuild: ${JSON.stringify(after)}`);
  const asked = askedWhileGone(server);
  if (asked.length > 0) throw new Error(`offline after the rebuild, the page asked the server gone for ${asked.join(', ')}`);
  const expected = JSON.stringify(servedFiles(server));
  const cached = JSON.stringify(await cachedFiles(page, names[0]));
  if (cached !== expected) throw new Error(`the cache ${names[0]} holds ${cached}, the rebuilt site ${expected}`);
  const before = await counts(page);
  await waitFor('the rebuilt page to play', async () => (await counts(page)).steps > before.steps + 10);
  console.log(`rebuilt: half deployed, the old build stayed; deployed, cache ${old} gave way to ${names[0]}; ` +
    'offline, the rebuilt page and script, and its files alone in the cache');
}

// A maskable icon's pixels that are not opaque, and those outside the safe
// zone (the circle of 40 % of the side that every launcher's mask keeps)
// that are not its background, the colour of its corner.
function maskedFit(page, url) {
  return page.evaluate(`(async () => {
    const image = new Image();
    image.src = ${JSON.stringify(url)};
    await image.decode();
    const n = image.naturalWidth;
    const context = Object.assign(document.createElement('canvas'), { width: n, height: n }).getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, n, n).data;
    const near = (i, j) => [0, 1, 2].every((c) => Math.abs(pixels[i + c] - pixels[j + c]) <= 8);
    let seeThrough = 0;
    let outside = 0;
    for (let y = 0; y < n; ++y) {
      for (let x = 0; x < n; ++x) {
        const i = 4 * (y * n + x);
        if (pixels[i + 3] < 255) seeThrough += 1;
        if (Math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) > 0.4 * n && !near(i, 0)) outside += 1;
      }
    }
    return { seeThrough, outside };
  })()`);
}

async function install(page, server) {
  await openGame(page, server.url, 2);
  const manifest = await page.cdp('Page.getAppManifest');
  if (manifest.errors.length > 0) throw new Error(`the manifest: ${manifest.errors.map((e) => e.message).join('; ')}`);
  const { installabilityErrors } = await page.cdp('Page.getInstallabilityErrors');
  if (installabilityErrors.length > 0) {
    throw new Error(`not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
  }
  const { icons } = JSON.parse(manifest.data);
  if (!icons || icons.length === 0) throw new Error('the manifest names no icons');
  for (const icon of icons) {
    const size = await page.evaluate(`(async () => {
      const image = new Image();
      image.src = new URL(${JSON.stringify(icon.src)}, ${JSON.stringify(manifest.url)}).href;
      await image.decode();
      return image.naturalWidth + 'x' + image.naturalHeight;
    })()`);
    if (size !== icon.sizes) throw new Error(`${icon.src} is ${size}, the manifest says ${icon.sizes}`);
  }
  const maskable = icons.filter((icon) => (icon.purpose || '').split(' ').includes('maskable'));
  if (maskable.length === 0) throw new Error('no maskable icon: launchers that cut icons to a shape shrink the plain ones onto a disc');
  for (const icon of maskable) {
    const fit = await maskedFit(page, new URL(icon.src, manifest.url).href);
    if (fit.seeThrough > 0) throw new Error(`${icon.src}: ${fit.seeThrough} pixels see-through, where a maskable icon fills its square`);
    if (fit.outside > 0) throw new Error(`${icon.src}: ${fit.outside} pixels of the saucer outside the safe zone`);
  }
  console.log(`install: manifest ${manifest.url} parsed without errors, installable, ${icons.length} icons at their sizes ` +
    `(${icons.map((i) => i.sizes).join(', ')}); ${maskable.length} maskable, opaque, the saucer inside the safe zone`);
}

// Installed before the page's scripts: a browser that refuses the worker,
// as one does with the site's data blocked.
function refuseWorker() {
  window.registrations = 0;
  navigator.serviceWorker.register = () => {
    window.registrations += 1;
    return Promise.reject(new DOMException('The user denied permission to use Service Worker.', 'SecurityError'));
  };
}

// Installed before the page's scripts: a browser without workers, as on an
// insecure origin (plain http on another machine).
function noWorkers() {
  delete Navigator.prototype.serviceWorker;
}

async function refused(page, server) {
  for (const [setting, asked] of [[refuseWorker, 'the refused registration'], [noWorkers, null]]) {
    const script = await page.addInitScript(`(${setting})()`);
    await openGame(page, server.url, 2);
    if (asked) await waitFor(asked, () => page.evaluate('window.registrations > 0'));
    const before = await counts(page);
    await waitFor('the game to play on', async () => (await counts(page)).steps > before.steps + 10);
    await page.removeInitScript(script);
  }
  if (server.requests.includes(worker)) throw new Error(`the page asked for ${worker}`);
  console.log('refused: with the worker refused, and with no workers at all, the game plays and says nothing');
}

await runScenario(site, { width: 1280, height: 1000 }, { offline, rebuilt, install, refused }[mode]);
