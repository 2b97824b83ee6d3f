// The page under the faults that a player's browser, a site or a network
// brings, in a browser (SAUCERS_BROWSER). Screenshots (PNG) go to OUT.
//
//   node failures.mjs SITE OUT gamepads-blocked
//       served with Permissions-Policy: gamepad=(), then inside an iframe
//       with allow="gamepad 'none'": the game plays on keys (and on touch,
//       served alone), and the pad line says that gamepads are not allowed
//       here; pads-not-allowed.png.
//   node failures.mjs SITE OUT cache-repair
//       an entry of the worker's cache deleted, and one damaged: the next
//       online visit plays and puts it back, with the build's bytes, and the
//       visit after plays with the server gone.
//   node failures.mjs SITE OUT cache-rebuilt
//       an entry deleted and another build served: the next visit is that
//       build, whole, from the network, and plays; once it has taken over,
//       its cache holds it whole and it plays with the server gone.
//   node failures.mjs SITE OUT cannot-start
//       a WebAssembly of another build, valid ones of another program, one
//       the server does not have, and a script whose connection drops: the field says that the game could
//       not start and why, and Try again, with the site whole again, starts
//       it; cannot-start-CASE.png.
//   node failures.mjs SITE OUT file
//       the page opened from disk: the field says that it must be served,
//       with the README's line for it; file.png.
//   node failures.mjs SITE OUT slow-network
//       served at 400 kbit/s and 400 ms: the field says that the game is
//       loading before its script has come, with the progress of the script
//       and the WebAssembly, which are fetched side by side; loading.png.
//   node failures.mjs SITE OUT context-restores
//       300 lost and restored contexts: Emscripten's GL tables hold only what
//       the live context uses, and grow no longer, after every 30 of them.
//   node failures.mjs SITE OUT parameters
//       address values beyond ASCII reach the settings as UTF-8: not
//       understood, each named on the console as the desktop program
//       (SAUCERS_BIN, on DISPLAY) names the same value in its environment.
//   node failures.mjs SITE OUT sandboxed
//       in a frame another site sandboxes with allow-scripts alone, as game
//       portals embed: served with Access-Control-Allow-Origin the game
//       plays, without its worker and its storage, which the page says;
//       served without it, the field names that header and the sandbox as
//       the cause, not the network; sandboxed-CASE.png.
//
// Fails on any console message that the scenario does not expect.
import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { openGame, runScenario, serveFolder, Skip, waitFor } from './browser.mjs';
import { askedWhileGone, cacheNames, cachedFiles, copySite, marks, otherBuild, servedFiles } from './sites.mjs';

const [site, out, mode] = process.argv.slice(2);
const modes = ['gamepads-blocked', 'cache-repair', 'cache-rebuilt', 'cannot-start', 'file', 'slow-network', 'context-restores',
  'parameters', 'sandboxed'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: failures.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}
const readme = fileURLToPath(new URL('../../README.md', import.meta.url));

const counts = (page) => page.evaluate('({ frames: Module.frames || 0, steps: Module.steps || 0 })');
const keyCount = (evaluate, name) => evaluate(`(Module.keys || {})[${JSON.stringify(name)}] || 0`);

async function plays(evaluate, what) {
  const steps = () => evaluate('Module.steps || 0');
  const before = await steps();
  await waitFor(`${what}: the game to step`, async () => (await steps()) > before + 10);
}

// Takes the console's lines: each of `expected` (regular expressions) must
// match one of them, and every one of them one of `expected` or `allowed`
// (what a browser says of its own, and another may not).
async function takeConsole(page, what, expected, allowed = []) {
  await page.flushConsole();
  const lines = page.console.splice(0);
  const missing = expected.filter((pattern) => !lines.some((line) => pattern.test(line)));
  const other = lines.filter((line) => ![...expected, ...allowed].some((pattern) => pattern.test(line)));
  if (missing.length > 0 || other.length > 0) {
    throw new Error(`${what}: the console has ${JSON.stringify(lines)}, not ${expected.join(', ') || 'nothing'}`);
  }
}

// Closes a server the scenario made, once the page has left it: a page still
// loading (its worker, say) would see its fetches fail, and the browser
// says so on the console.
async function closeServer(page, server) {
  await page.goto('about:blank');
  server.close();
}

// A click of the left button on the element the selector names.
async function click(page, selector) {
  const at = await page.centreOf(selector);
  await page.click(at.x, at.y);
}

async function tap(page, selector) {
  const at = await page.centreOf(selector);
  await (await page.touchStart(at.x, at.y)).end();
}

// The whole page, also what lies below the window, where the automation
// can take it; the window's part elsewhere.
async function wholePage(page, path) {
  if (page.engine !== 'chromium') {
    await page.screenshotPage(path);
    return;
  }
  const size = await page.evaluate('({ width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight })');
  const shot = await page.cdp('Page.captureScreenshot', { format: 'png', clip: { x: 0, y: 0, ...size, scale: 1 }, captureBeyondViewport: true });
  writeFileSync(path, Buffer.from(shot.data, 'base64'));
}

const notAllowed = /not allowed here/;
const padLine = (evaluate) => evaluate("document.getElementById('pad-line').textContent");

// Whether the browser holds to a site's word against gamepads: a browser
// that does not answers getGamepads() as ever, and the page has no fault
// to survive.
const forbids = "(() => { try { navigator.getGamepads(); return false; } catch (e) { return true; } })()";

async function gamepadsBlocked(page, server) {
  const evaluate = (expression) => page.evaluate(expression);
  const forbidding = await serveFolder(site, { headers: { 'Permissions-Policy': 'gamepad=()' } });
  page.adopt(forbidding);
  const unforbidden = [];
  try {
    await openGame(page, forbidding.url, 2);
    await plays(evaluate, 'gamepads forbidden by the header');
    if (!(await evaluate(forbids))) unforbidden.push('Permissions-Policy: gamepad=()');
    const moves = await keyCount(evaluate, 'd');
    await page.key('d');
    await waitFor('the key d', async () => (await keyCount(evaluate, 'd')) > moves);
    const line = await padLine(evaluate);
    if (unforbidden.length === 0 && !notAllowed.test(line)) throw new Error(`with the header, the pad line says: ${line}`);
    await wholePage(page, join(out, 'pads-not-allowed.png'));
    // Touch, where the automation has it: the first touch brings up the buttons.
    if (page.engine !== 'webkit') {
      if (page.engine === 'chromium') await page.cdp('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      const shots = await keyCount(evaluate, ' ');
      await tap(page, '.screen canvas');
      await tap(page, 'button[aria-label="Fire"]');
      await waitFor('the Fire button', async () => (await keyCount(evaluate, ' ')) > shots);
      if (page.engine === 'chromium') await page.cdp('Emulation.setTouchEmulationEnabled', { enabled: false });
    }
    console.log(`header: plays on keys${page.engine !== 'webkit' ? ' and touch' : ''}; the pad line says: ${line}`);
  } finally {
    await closeServer(page, forbidding);
  }

  // Embedded by another site, as a game on a portal is.
  const host = await serveHost('host', 'A site', `src="${server.url}" allow="gamepad 'none'"`);
  page.adopt(host);
  try {
    const inFrame = (expression) => page.evaluateInFrame(server.url, expression);
    await page.goto(host.url);
    await waitFor('the first frame in the iframe', async () => (await inFrame('(window.Module && Module.frames) || 0')) >= 1);
    // A click on the field gives the iframe the keys, and starts the game.
    await click(page, 'iframe');
    await plays(inFrame, 'gamepads forbidden by the iframe');
    if (!(await inFrame(forbids))) unforbidden.push(`an iframe's allow="gamepad 'none'"`);
    const moves = await keyCount(inFrame, 'd');
    await page.key('d');
    await waitFor('the key d in the iframe', async () => (await keyCount(inFrame, 'd')) > moves);
    const line = await padLine(inFrame);
    if (!unforbidden.some((way) => /iframe/.test(way)) && !notAllowed.test(line)) throw new Error(`in the iframe, the pad line says: ${line}`);
    console.log(`iframe: plays on keys; the pad line says: ${line}`);
  } finally {
    await closeServer(page, host);
  }
  // Firefox and WebKitGTK hold to the iframe's word but not to the header.
  const ignored = `the page plays, but this browser does not forbid gamepads by ${unforbidden.join(' or ')}`;
  if (unforbidden.length === 2) throw new Skip(`${ignored}: the fault does not arise in it`);
  if (unforbidden.length === 1) console.log(`${ignored}, so that case shows nothing more`);
}

// An origin of its own for each case: a worker and a cache of its own.
async function cacheRepair(page) {
  const cases = [
    ['deleted', "cache.delete('index.wasm')"],
    ['damaged', "cache.put('index.js', new Response('damaged'))"],
  ];
  for (const [what, damage] of cases) {
    const server = await serveFolder(site);
    page.adopt(server);
    try {
      await openGame(page, server.url, 2);
      const [name] = await cacheNames(page);
      await page.evaluate(`caches.open(${JSON.stringify(name)}).then((cache) => ${damage})`);
      await openGame(page, server.url, 2);
      await plays((e) => page.evaluate(e), `${what}, online`);
      const cached = JSON.stringify(await cachedFiles(page, name));
      if (cached !== JSON.stringify(servedFiles(server))) throw new Error(`${what}: after an online visit the cache holds ${cached}`);
      server.cut = true;
      await openGame(page, server.url, 2);
      await plays((e) => page.evaluate(e), `${what}, with the server gone`);
      const fetched = askedWhileGone(server);
      if (fetched.length > 0) throw new Error(`${what}: with the server gone, the page asked it for ${fetched.join(', ')}`);
      console.log(`cache entry ${what}: put back by the next online visit; then played with the server gone`);
    } finally {
      await closeServer(page, server);
    }
  }
}

async function cacheRebuilt(page, server) {
  await openGame(page, server.url, 2);
  const [old] = await cacheNames(page);
  await page.evaluate(`caches.open(${JSON.stringify(old)}).then((cache) => cache.delete('index.wasm'))`);
  const copy = join(out, 'other-build');
  otherBuild(site, copy);
  server.folder = copy;
  await openGame(page, server.url, 2);
  await plays((e) => page.evaluate(e), 'the visit after the other build was put up');
  const during = await marks(page);
  if (!during.html || !during.script) throw new Error(`the visit after the other build was put up: ${JSON.stringify(during)}`);
  const names = await waitFor('the other build to take over', async () => {
    const now = await cacheNames(page);
    return now.length === 1 && now[0] !== old && now;
  });
  const cached = JSON.stringify(await cachedFiles(page, names[0]));
  if (cached !== JSON.stringify(servedFiles(server))) throw new Error(`the cache ${names[0]} holds ${cached}`);
  server.cut = true;
  await openGame(page, server.url, 2);
  await plays((e) => page.evaluate(e), 'the other build with the server gone');
  const after = await marks(page);
  if (!after.html || !after.script) throw new Error(`with the server gone: ${JSON.stringify(after)}`);
  console.log(`cache entry deleted, another build put up: the next visit was that build, whole; then ${names[0]} alone, also with the server gone`);
}

// What the field says once the start has failed, or null while it does not.
const failedNote = (page) => page.evaluate(`(() => {
  const note = document.querySelector('.start-note');
  const failed = note && note.querySelector('.failed');
  if (!failed || getComputedStyle(note).display === 'none' || getComputedStyle(failed).display === 'none') return null;
  const button = document.getElementById('try-again');
  return { text: failed.textContent.replace(/\\s+/g, ' ').trim(), reason: document.getElementById('start-reason').textContent,
    button: getComputedStyle(button).display !== 'none' && button.textContent, frames: Module.frames || 0 };
})()`);

function checkFailedNote(note, what, reason) {
  if (!/could not start/.test(note.text) || !reason.test(note.reason) || note.button !== 'Try again' || note.frames !== 0) {
    throw new Error(`${what}: the field says "${note.text}" (${note.button || 'no button'}, ${note.frames} frames)`);
  }
}

async function cannotStart(page) {
  const other = join(out, 'other-build');
  otherBuild(site, other);
  const broken = join(out, 'broken-site');
  const cases = [
    { what: 'other-build', reason: /two different versions/,
      make: () => cpSync(join(other, 'index.wasm'), join(broken, 'index.wasm')) },
    // Valid WebAssembly of another program: nothing at all, and a memory
    // alone, neither taking anything from the script.
    { what: 'foreign-empty', reason: /two different versions/,
      make: () => writeFileSync(join(broken, 'index.wasm'), Buffer.from('0061736d01000000', 'hex')) },
    { what: 'foreign-memory', reason: /two different versions/,
      make: () => writeFileSync(join(broken, 'index.wasm'), Buffer.from('0061736d010000000503010001070a01066d656d6f72790200', 'hex')) },
    { what: 'missing', reason: /index\.wasm did not arrive \(the server answered 404/,
      make: () => rmSync(join(broken, 'index.wasm')), browser: [/404/] },
    { what: 'cut', reason: /index\.js did not arrive \(no answer\)/, cut: (path) => path === 'index.js', browser: [/ERR_EMPTY_RESPONSE/] },
  ];
  for (const c of cases) {
    copySite(site, broken);
    if (c.make) c.make();
    const server = await serveFolder(broken);
    page.adopt(server);
    server.cut = c.cut || false;
    try {
      await page.goto(server.url);
      const note = await waitFor(`${c.what}: the field to say the game could not start`, () => failedNote(page));
      checkFailedNote(note, c.what, c.reason);
      await page.screenshotPage(join(out, `cannot-start-${c.what}.png`));
      await takeConsole(page, c.what, [/^error: saucers: could not start: /], c.browser);
      // Once the site is whole again, Try again starts the game.
      server.folder = site;
      server.cut = false;
      await page.loadsAnother(() => click(page, '#try-again'));
      await waitFor(`${c.what}: the game after Try again`, async () => (await counts(page)).frames >= 2);
      console.log(`${c.what}: the field says: ${note.text}`);
    } finally {
      await closeServer(page, server);
    }
  }
}

async function fromFile(page) {
  await page.goto(pathToFileURL(join(site, 'index.html')).href);
  const note = await waitFor('the field to say the page must be served', () => failedNote(page));
  checkFailedNote(note, 'file', /web server/);
  const command = await page.evaluate("document.querySelector('#start-reason code').textContent");
  if (!readFileSync(readme, 'utf8').includes(command)) throw new Error(`the page's way to serve it, ${command}, is not the README's`);
  await page.screenshotPage(join(out, 'file.png'));
  // And the browser's own, as it may not fetch the manifest from disk.
  // WebKitGTK's console is read by a script the test server gives its
  // pages, and a page from disk has none.
  const ours = page.engine === 'webkit' ? [] : [/^error: saucers: could not start: /];
  await takeConsole(page, 'file', ours, [/manifest.*CORS/, /Failed to load resource: net::ERR_FAILED/]);
  console.log(`file: the field says: ${note.text}`);
}

// Installed before the page's scripts: what the page shows as soon as it is
// parsed, and each change of its progress bar.
function loadingWatch() {
  window.progress = [];
  document.addEventListener('DOMContentLoaded', () => {
    const note = document.querySelector('.start-note');
    const text = note && note.querySelector('.loading-text');
    window.parsed = { shown: !!text && getComputedStyle(note).display !== 'none' && getComputedStyle(text).display !== 'none',
      text: text ? text.textContent.trim() : '', scriptRan: typeof ExitStatus !== 'undefined' };
    const bar = document.getElementById('start-progress');
    if (bar) {
      new MutationObserver(() => window.progress.push([bar.value, bar.max])).observe(bar, { attributes: true });
    }
  });
}

async function slowNetwork(page) {
  const server = await serveFolder(site, { link: { kbits: 400, latencyMs: 400 } });
  const files = ['index.js', 'index.wasm'];
  const size = files.reduce((sum, name) => sum + statSync(join(site, name)).size, 0);
  try {
    page.adopt(server);
    await page.addInitScript(`(${loadingWatch})()`);
    await page.goto(server.url);
    const parsed = await page.evaluate('parsed');
    if (!parsed.shown || !/Loading/.test(parsed.text) || parsed.scriptRan) {
      throw new Error(`parsed, the page shows ${JSON.stringify(parsed)}`);
    }
    await waitFor('some progress', () => page.evaluate('progress.length >= 3 && (Module.frames || 0) === 0'), 60);
    await page.screenshotPage(join(out, 'loading.png'));
    await waitFor('the first frame', async () => (await counts(page)).frames >= 1, 120);
    const progress = await page.evaluate('progress');
    const known = progress.filter(([, max]) => max !== 1);
    const rising = known.every(([value], i) => i === 0 || value >= known[i - 1][0]);
    const last = known[known.length - 1];
    if (known.some(([, max]) => max !== size) || !rising || !known.some(([value]) => value > 0 && value < size) || last[0] !== size) {
      throw new Error(`the progress of ${size} bytes: ${JSON.stringify(progress)}`);
    }
    const [script, wasm] = files.map((name) => server.log.find((entry) => entry.path === name));
    if (!(wasm.asked < script.sent && script.asked < wasm.sent)) {
      throw new Error(`not side by side: ${JSON.stringify([script, wasm])}`);
    }
    const hidden = await page.evaluate("getComputedStyle(document.querySelector('.start-note')).display === 'none'");
    if (!hidden) throw new Error('the loading note stays after the first frame');
    console.log(`slow network: "${parsed.text}" as soon as parsed; ${known.length} steps of progress to ${size} bytes; ` +
      `index.js asked at ${script.asked.toFixed(0)}, whole at ${script.sent.toFixed(0)}, index.wasm at ${wasm.asked.toFixed(0)} and ${wasm.sent.toFixed(0)} ms`);
    // Its worker's script still comes down the slow link; a page left before
    // it has come has the browser say so.
    await page.evaluate('navigator.serviceWorker.ready');
  } finally {
    await closeServer(page, server);
  }
}

// Emscripten's tables of GL objects: how many entries of each hold one, and
// how long each has grown.
const glTables = "['buffers', 'programs', 'shaders', 'textures', 'framebuffers', 'renderbuffers']" +
  ".map((t) => t + ' ' + GL[t].filter(Boolean).length + ' of ' + GL[t].length).join(', ')";

async function contextRestores(page, server) {
  await openGame(page, server.url, 2);
  const live = await page.evaluate(glTables);
  await page.evaluate("window.loser = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context')");
  const round = 30;
  const restores = `(async () => {
    const canvas = Module.canvas;
    const next = (type) => new Promise((resolve) => canvas.addEventListener(type, resolve, { once: true }));
    for (let i = 0; i < ${round}; ++i) {
      const lost = next('webglcontextlost');
      loser.loseContext();
      await lost;
      // A restore is allowed once the lost event's dispatch is over.
      await new Promise((resolve) => setTimeout(resolve));
      const restored = next('webglcontextrestored');
      loser.restoreContext();
      await restored;
      const frames = Module.frames;
      await new Promise(function drawn(resolve) { requestAnimationFrame(() => (Module.frames > frames ? resolve() : drawn(resolve))); });
    }
    return ${glTables};
  })()`;
  for (let done = round; done <= 300; done += round) {
    const now = await page.evaluate(restores);
    if (now !== live) throw new Error(`after ${done} restores the GL tables hold ${now}; at the start ${live}`);
  }
  await plays((e) => page.evaluate(e), 'after 300 restores');
  console.log(`300 restores: the GL tables hold ${live}, as at the start`);
}

// The desktop program's line for `variable` set to `value`: it names a
// setting it does not understand as it starts.
function desktopLine(variable, value) {
  const env = { ...process.env, ASAN_OPTIONS: 'detect_leaks=0', SAUCERS_FPS: '0', SAUCERS_SOUND: '0', [variable]: value };
  const game = spawn(process.env.SAUCERS_BIN, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  game.stderr.setEncoding('utf8');
  let text = '';
  return new Promise((resolve, reject) => {
    game.stderr.on('data', (data) => {
      text += data;
      const line = text.split('\n').slice(0, -1).find((l) => l.startsWith(`saucers: ${variable}=`));
      if (line) {
        resolve(line);
        game.kill();
      }
    });
    game.on('error', reject);
    game.on('exit', () => reject(new Error(`the desktop game ended without a line for ${variable}: ${text}`)));
  });
}

// Each address, the setting and value the desktop is given for it, and what
// the page then does: sound (an audio context at the first key) and
// antialiasing. A byte that is not UTF-8 reaches the page as U+FFFD.
const parameterCases = [
  { what: 'full-width "off"', query: `sound=${encodeURIComponent('ｏｆｆ')}`, variable: 'SAUCERS_SOUND', value: 'ｏｆｆ', sound: true },
  { what: 'full-width "on"', query: `multisample=${encodeURIComponent('ｏｎ')}`, variable: 'SAUCERS_MULTISAMPLE', value: 'ｏｎ',
    multisampleDefault: true },
  { what: 'bytes that are not UTF-8', query: 'sound=%FF%FE', variable: 'SAUCERS_SOUND', value: '\uFFFD\uFFFD', sound: true },
  { what: 'beyond 40 characters', query: `sound=${encodeURIComponent(`🛸${'é'.repeat(45)}`)}`, variable: 'SAUCERS_SOUND',
    value: `🛸${'é'.repeat(45)}`, sound: true },
  { what: 'a line break', query: 'sound=o%0Aff', variable: 'SAUCERS_SOUND', value: 'o\nff', sound: true },
  { what: 'off in spaces', query: 'sound=%20Off%20', sound: false },
];

// The desktop's default on this machine's software renderer is off, and so
// is the page's in every engine: WebKitGTK's renderer calls itself "Apple
// GPU", which off Apple's systems the page takes for software.
async function parameters(page, server) {
  const pageDefault = 'off';
  for (const c of parameterCases) {
    await openGame(page, `${server.url}?${c.query}`, 2);
    await page.flushConsole();
    const lines = page.console.splice(0);
    let desktop = c.variable ? await desktopLine(c.variable, c.value) : null;
    if (c.multisampleDefault) desktop = desktop.replace(/using the default, off$/, `using the default, ${pageDefault}`);
    const expected = desktop ? [`warn: ${desktop}`] : [];
    if (JSON.stringify(lines) !== JSON.stringify(expected)) {
      throw new Error(`${c.what}: the page says ${JSON.stringify(lines)}, the desktop ${JSON.stringify(expected)}`);
    }
    if (c.multisampleDefault) {
      const antialias = await page.evaluate("Module.canvas.getContext('webgl').getContextAttributes().antialias");
      if (antialias !== (pageDefault === 'on')) throw new Error(`${c.what}: antialias ${antialias}, the default ${pageDefault}`);
    }
    if (c.sound !== undefined) {
      await page.key('space');
      const frames = (await counts(page)).frames;
      await waitFor(`${c.what}: frames after space`, async () => (await counts(page)).frames >= frames + 2);
      if (c.sound) await waitFor(`${c.what}: sound`, () => page.evaluate('AL.currentCtx !== null'));
      else if (await page.evaluate('AL.currentCtx !== null')) throw new Error(`${c.what}: sound on`);
    }
    console.log(`${c.what}: ${expected[0] || "understood, nothing said"}`);
  }
}

// Another site, served from out/NAME, with the page in an iframe of the
// attributes given.
function serveHost(name, title, frame) {
  const folder = join(out, name);
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, 'index.html'), `<!doctype html><title>${title}</title><link rel="icon" href="data:,"><body style="margin:0">
<iframe ${frame} style="width:1200px;height:800px;border:0"></iframe>`);
  return serveFolder(folder);
}

// The page in a frame of another site's, sandboxed as a game portal does;
// the game's own server with `headers`.
async function inSandbox(page, headers, play) {
  const game = await serveFolder(site, { headers });
  const host = await serveHost('sandbox-host', 'A portal', `sandbox="allow-scripts" src="${game.url}"`);
  page.adopt(game);
  try {
    await page.goto(host.url);
    await play((expression) => page.evaluateInFrame(game.url, expression));
  } finally {
    await page.goto('about:blank');
    host.close();
    game.close();
  }
}

async function sandboxed(page) {
  await inSandbox(page, { 'Access-Control-Allow-Origin': '*' }, async (inFrame) => {
    await waitFor('the first frame in the sandbox', async () => (await inFrame('(window.Module && Module.frames) || 0')) >= 1, 60);
    await click(page, 'iframe');
    await plays(inFrame, 'in the sandbox');
    const seen = await inFrame(`({ origin: self.origin, nothingKept: !document.getElementById('storage-line').hidden })`);
    if (seen.origin !== 'null' || !seen.nothingKept) throw new Error(`in the sandbox: ${JSON.stringify(seen)}`);
    await page.screenshotPage(join(out, 'sandboxed-plays.png'));
    console.log('sandboxed, its files readable by any site: the game plays, and says nothing is kept');
  });
  await takeConsole(page, 'the game in a sandbox', [], [/favicon/]);
  await inSandbox(page, {}, async (inFrame) => {
    const reason = await waitFor('the reason it cannot start', () => inFrame(`document.documentElement.classList.contains('cannot-start') &&
      document.getElementById('start-reason').textContent`), 60);
    if (!/sandbox/.test(reason) || !/Access-Control-Allow-Origin/.test(reason) || /network/.test(reason)) {
      throw new Error(`sandboxed, its files for its own site alone: the field says "${reason}"`);
    }
    await page.screenshotPage(join(out, 'sandboxed-refused.png'));
    console.log(`sandboxed, its files for its own site alone: "${reason}"`);
  });
  // The browser says why the files were refused; the page says its own line
  // (which WebKitGTK's recorder cannot keep there: the frame has no storage).
  const line = page.engine === 'webkit' ? [] : [/could not start: Its file index\.(wasm|js) could not be read/];
  await takeConsole(page, 'the game in a sandbox, its files refused', line,
    [/Access-Control-Allow-Origin|CORS|Cross-Origin|cross-origin/i, /Failed to load resource|ERR_FAILED|NetworkError|network error/i]);
}

await runScenario(site, { width: 1280, height: 1000 }, {
  'gamepads-blocked': gamepadsBlocked, 'cache-repair': cacheRepair, 'cache-rebuilt': cacheRebuilt, 'cannot-start': cannotStart,
  file: fromFile, 'slow-network': slowNetwork, 'context-restores': contextRestores, parameters, sandboxed,
}[mode]);
