// The page in a real browser, for the web tests and the benchmark: Chromium
// over its DevTools protocol and Firefox over WebDriver BiDi, both through
// puppeteer-core, and WebKitGTK's MiniBrowser over classic WebDriver through
// selenium-webdriver and WebKitWebDriver. One page API for all three; what
// an engine's automation cannot do throws Skip, which names why.
//
// The engine is SAUCERS_BROWSER: chromium (the default), firefox or webkit.
// Firefox and WebKitGTK draw WebGL only in a window: each gets an Xvfb of
// its own. The driver libraries come from tests/web/package.json
// (scripts/install-deps installs them).
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { Builder, Button, Key, Origin } from 'selenium-webdriver';

export const engines = ['chromium', 'firefox', 'webkit'];
const page = fileURLToPath(new URL('../../src/support/web/page/', import.meta.url));

// A scenario, or a part of one, that this engine's automation cannot play.
export class Skip extends Error {}
export const skipStatus = 77;

const types = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};

// The page's service worker, written again for a folder's files as the build
// writes it.
export function stampWorker(folder) {
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(page, 'service_worker.js.in')}`, '-P', join(page, 'stamp_worker.cmake')]);
}

// Serves the files of `folder` on 127.0.0.1 at a free port; resolves to the
// server, with its address in `url`. Anything else is a 404. Setting
// `server.folder` serves another folder from then on, as a new deployment
// would; `server.requests` lists the paths asked for, in order, and
// `server.log` each answer's path and the times (performance.now, ms) it
// was asked for and sent whole. `isolated` sends the headers that make the
// page cross-origin isolated, which gives it a clock fine enough to time a
// frame's script; `headers` go with every answer. `link`, { kbits,
// latencyMs }, is a slow network: each answer starts latencyMs after its
// request, and all of them share kbits kilobits a second. Setting
// `server.cut` to true drops every connection unanswered, as a network
// that is gone (a browser's own emulation of it does not reach a service
// worker's fetches); to a function, those for which it is true of the path.
// `server.refused` lists the paths asked while cut.
//
// With `precompressed`, a file asked for by a browser that takes Brotli or
// gzip is sent as the .br or .gz beside it, where there is one, as a static
// host that serves precompressed files does; `server.log` notes the
// encoding sent.
//
// For a browser whose automation cannot run scripts before the page's own,
// `server.scripts` are served as one more file that each page loads first:
// the pages are served with its tag, and the worker with their hashes to
// match where it had the untagged page's; the file comes while the network
// is down too. `server.served(path)` gives a file as it is served.
export async function serveFolder(folder, { isolated = false, headers = {}, link = null, precompressed = false } = {}) {
  const isolation = isolated ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' } : {};
  const send = link ? slowLink(link) : (response, body, head) => head().end(body);
  const tagged = (html) => Buffer.from(html.toString().replace('<head>', `<head>\n<script src="${initScripts}"></script>`));
  const served = (path) => {
    const bytes = readFileSync(join(server.folder, path));
    if (!server.scripts) return bytes;
    if (path.endsWith('.html')) return tagged(bytes);
    if (path !== 'service_worker.js') return bytes;
    let worker = bytes.toString();
    for (const page of readdirSync(server.folder).filter((name) => name.endsWith('.html'))) {
      const html = readFileSync(join(server.folder, page));
      worker = worker.replace(`['${page}', '${sha256(html)}']`, `['${page}', '${sha256(tagged(html))}']`);
    }
    return Buffer.from(worker);
  };
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '') || 'index.html';
    if (server.scripts && path === initScripts) {
      response.writeHead(200, { 'Content-Type': 'text/javascript', 'Cache-Control': 'no-store', ...isolation })
        .end(server.scripts.join(';\n'));
      return;
    }
    server.requests.push(path);
    if (typeof server.cut === 'function' ? server.cut(path) : server.cut) {
      server.refused.push(path);
      request.socket.destroy();
      return;
    }
    const file = join(server.folder, path);
    if (path.startsWith('..') || !existsSync(file) || !types[extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    const asked = performance.now();
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
    // What the server changes as it serves it (the scripts' tag) goes as it is.
    const changed = server.scripts && (path.endsWith('.html') || path === 'service_worker.js');
    const encoding = !precompressed || changed ? null
      : ['br', 'gzip'].find((e) => accepted.includes(e) && existsSync(`${file}.${e === 'br' ? 'br' : 'gz'}`));
    const body = encoding ? readFileSync(`${file}.${encoding === 'br' ? 'br' : 'gz'}`) : served(path);
    await send(response, body, () => response.writeHead(200, {
      'Content-Type': types[extname(file)], 'Content-Length': body.length, ...isolation, ...headers,
      ...(precompressed ? { Vary: 'Accept-Encoding' } : {}), ...(encoding ? { 'Content-Encoding': encoding } : {}),
    }));
    server.log.push({ path, asked, sent: performance.now(), encoding });
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.folder = folder;
  server.requests = [];
  server.refused = [];
  server.log = [];
  server.cut = false;
  server.scripts = null;
  server.served = served;
  const close = server.close.bind(server);
  server.close = () => {
    for (const socket of sockets) socket.destroy();
    close();
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

const initScripts = 'saucers-test-init.js';
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// One link that every answer shares, in turns of a packet or so.
function slowLink({ kbits, latencyMs }) {
  const bytesPerMs = kbits / 8;
  const packet = 1460;
  let freeAt = 0;
  return async (response, body, head) => {
    await sleep(latencyMs);
    head();
    for (let at = 0; at < body.length && !response.destroyed; at += packet) {
      const piece = body.subarray(at, at + packet);
      freeAt = Math.max(performance.now(), freeAt) + piece.length / bytesPerMs;
      await sleep(freeAt - performance.now());
      response.write(piece);
    }
    response.end();
  };
}

export async function waitFor(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// Every process group a test starts (an X server, a browser, a driver) is
// also handed to a reaper in a session of its own, which ends the groups
// left once this process is gone, however it went: a test killed at its
// limit leaves no browser behind.
let reaper = null;
function reap(pid) {
  if (!reaper) {
    const script = 'trap "" HUP INT TERM; g=; while read -r p; do g="$g $p"; done; ' +
      'for p in $g; do kill -TERM "-$p" 2>/dev/null; done; sleep 2; ' +
      'for p in $g; do kill -KILL "-$p" 2>/dev/null; done';
    // In a session of its own, so that a Ctrl-C to the test does not reach it.
    reaper = spawn('sh', ['-c', script], { detached: true, stdio: ['pipe', 'ignore', 'ignore'] });
    reaper.stdin.on('error', () => {});
    reaper.unref();
    reaper.stdin.unref();
  }
  reaper.stdin.write(`${pid}\n`);
}

// A command in a process group of its own, which endGroup ends whole.
function spawnGroup(command, args, options) {
  const child = spawn(command, args, { ...options, detached: true });
  if (child.pid) reap(child.pid);
  return child;
}

// Asks the group to end and, past `graceMs`, makes it. Killed outright, a
// browser's process can leave a lock in shared memory held for every later
// one (the sound libraries'), so it is asked first.
async function endGroup(child, graceMs = 5000) {
  if (!child.pid) return;
  const exited = new Promise((resolve) => (child.exitCode !== null || child.signalCode !== null ? resolve() : child.once('exit', resolve)));
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {
      // The group is gone.
    }
  };
  signal('SIGTERM');
  await Promise.race([exited, sleep(graceMs)]);
  signal('SIGKILL');
  await Promise.race([exited, sleep(graceMs)]);
}

// Races `promise` against `seconds`; past them it fails naming `what`.
export function withinSeconds(what, seconds, promise) {
  // Made now, so that its stack shows the scenario's line that took the step.
  const late = new Error(`${what} did not finish within ${seconds} s`);
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(late), seconds * 1000);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// The calls that reach a browser, each held to a time limit of its own: a
// hung engine or driver fails the step that met it, by name, at once.
const browserSteps = ['evaluate', 'evaluateInFrame', 'version', 'addInitScript', 'removeInitScript', 'goto', 'key',
  'mouse', 'touchStart', 'screenshot', 'setViewport', 'cdp', 'collectConsole', 'newTab', 'bringToFront'];
export const stepSeconds = Number(process.env.SAUCERS_STEP_SECONDS) || 120;
const launchSeconds = 120;

function limitSteps(page) {
  return new Proxy(page, {
    get(target, name, receiver) {
      const value = Reflect.get(target, name, receiver);
      if (typeof value !== 'function' || !browserSteps.includes(name)) return value;
      return function step(...args) {
        const shown = args.map((a) => (typeof a === 'string' ? JSON.stringify(a.length > 60 ? `${a.slice(0, 60)}…` : a) : typeof a === 'object' ? '{…}' : String(a)));
        const what = `${target.engine}: ${String(name)}(${shown.join(', ')})`;
        const call = value.apply(receiver, args);
        // A step given up at its limit may still fail later, as its driver
        // closes: that is no news.
        Promise.resolve(call).catch(() => {});
        return withinSeconds(what, stepSeconds, Promise.resolve(call).catch((error) => {
          throw dropped(error) ? new Error(`${what}: the driver dropped its connection (${error.code || error.message})`) : error;
        }));
      };
    },
  });
}

// A driver's connection closed under a request, as a driver that crashed
// or was stopped leaves it.
const dropped = (error) => !!error && (/ECONNRESET|EPIPE/.test(error.code || '') || /socket hang up|ECONNRESET|EPIPE/.test(error.message || ''));

// A private X server for a browser that draws WebGL only in a window.
async function startDisplay(width, height) {
  const dir = mkdtempSync(join(tmpdir(), 'saucers-xvfb-'));
  const child = spawnGroup('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let number = '';
  child.stdio[3].on('data', (data) => { number += data; });
  await waitFor('Xvfb to start', () => {
    if (child.exitCode !== null) throw new Error(`Xvfb exited with ${child.exitCode}`);
    return /\n/.test(number);
  });
  return {
    display: `:${number.trim()}`,
    async stop() {
      await endGroup(child);
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// Installed before the page's scripts: the page's animation frames under
// the test's control. The real frames go on; the page's callbacks run on
// every `thin`-th of them (a display at 60/thin Hz), not at all while
// `stalled`, and while a budget of frames lasts (null: no limit), the rest
// held until allowFrames() gives more. With `log` an array, each frame the
// page drew is noted there: its time, the steps and frames counted so far,
// and the milliseconds its callbacks took.
function frameControl(budget) {
  const request = window.requestAnimationFrame.bind(window);
  const control = (window.frameControl = { thin: 1, stalled: false, log: null, realFrames: 0, request });
  let waiting = [];
  let left = budget;
  const deliver = (time) => {
    control.realFrames += 1;
    request(deliver);
    if (waiting.length === 0 || control.stalled || left === 0 || control.realFrames % control.thin !== 0) return;
    if (left !== null) left -= 1;
    const callbacks = waiting;
    waiting = [];
    const start = performance.now();
    for (const callback of callbacks) callback(time);
    if (control.log && window.Module) control.log.push([time, Module.steps || 0, Module.frames || 0, performance.now() - start]);
  };
  request(deliver);
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    return waiting.length;
  };
  window.heldFrames = () => (left === 0 ? waiting.length : 0);
  window.allowFrames = (frames) => {
    left = frames;
  };
}

// Installed first in a WebKitGTK page, whose WebDriver reads no console:
// what reaches the console, kept in the tab's session storage so that a
// reload does not lose it. An error the page handles is not the console's.
function consoleRecorder() {
  const key = 'saucers-test-console';
  const record = (line) => {
    try {
      sessionStorage.setItem(key, JSON.stringify([...JSON.parse(sessionStorage.getItem(key) || '[]'), line]));
    } catch {
      // No storage here (an opaque origin): nothing to keep it in.
    }
  };
  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[level].bind(console);
    console[level] = (...args) => {
      record(`${level}: ${args.map(String).join(' ')}`);
      original(...args);
    };
  }
  const unlessHandled = (event, line) => setTimeout(() => event.defaultPrevented || record(line), 0);
  window.addEventListener('error', (event) => {
    const source = event.target && event.target !== window && (event.target.src || event.target.href);
    unlessHandled(event, source ? `error: failed to load ${source}` : `exception: ${event.message}`);
  }, true);
  window.addEventListener('unhandledrejection', (event) => unlessHandled(event, `exception: ${event.reason}`));
}

// What every engine's page does, on each engine's few primitives.
class Page {
  constructor(engine) {
    this.engine = engine;
    // Every console message and uncaught exception, as "level: text".
    this.console = [];
    this.frameScript = null;
  }

  async keys(...names) {
    for (const name of names) await this.key(name);
  }

  // A drag with the left button from (x, y) by (dx, dy) in page pixels, in
  // `moves` steps.
  async drag(x, y, dx, dy, moves = 10) {
    await this.mouse('down', x, y);
    for (let i = 1; i <= moves; ++i) await this.mouse('move', x + (dx * i) / moves, y + (dy * i) / moves);
    await this.mouse('up', x + dx, y + dy);
  }

  async click(x, y, button = 'left') {
    await this.mouse('down', x, y, button);
    await this.mouse('up', x, y, button);
  }

  async rightClick(x, y) {
    await this.click(x, y, 'right');
  }

  // The centre of the element the selector names, in page pixels.
  centreOf(selector) {
    return this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
  }

  // The canvas as drawn, with the line of text over it but not the page's
  // buttons, as a PNG file. WebKitGTK's scrollbars lie over the page and
  // show for a while after a change, over the canvas's right edge: its page
  // scrolls not at all while the picture is taken (Chromium runs without
  // scrollbars).
  async screenshotCanvas(path) {
    const box = await this.evaluate(`(() => { const r = Module.canvas.getBoundingClientRect();
      if (!document.getElementById('hide-buttons')) {
        const style = document.head.appendChild(document.createElement('style'));
        style.id = 'hide-buttons';
        style.textContent = 'body.hide-buttons .screen button, body.hide-buttons .bar button { visibility: hidden !important; }' +
          ' html.hide-scrollbars { overflow: hidden; }';
      }
      document.body.classList.add('hide-buttons');
      if (${this.engine === 'webkit'}) document.documentElement.classList.add('hide-scrollbars');
      return { x: r.left, y: r.top, width: r.width, height: r.height, scrollX, scrollY, ratio: devicePixelRatio }; })()`);
    // WebKitGTK's picture is of what it last painted: it paints the change
    // first, at a real frame even while the page's are held.
    if (this.engine === 'webkit') {
      await this.evaluate(`new Promise((resolve) => { const request = window.frameControl ? frameControl.request : requestAnimationFrame;
        request(() => request(resolve)); })`);
    }
    await this.screenshot(path, box);
    await this.evaluate("document.body.classList.remove('hide-buttons'); document.documentElement.classList.remove('hide-scrollbars')");
    return path;
  }

  async screenshotPage(path) {
    await this.screenshot(path, null);
    return path;
  }

  // Lets `frames` more frames be drawn (null: no limit), and returns once
  // the page is waiting for the next one after those.
  async allowFrames(frames) {
    await this.evaluate(`allowFrames(${frames})`);
    if (frames !== null) await waitFor('the page to wait for a frame', () => this.evaluate('heldFrames() > 0'));
  }

  // Runs `action`, which loads another document (a reload, a link), and
  // returns once that document has loaded.
  async loadsAnother(action, seconds = 30) {
    await this.evaluate('window.saucersOldDocument = true');
    await action();
    await waitFor('the next document to load', async () => {
      try {
        return await this.evaluate("!window.saucersOldDocument && document.readyState === 'complete'");
      } catch {
        return false;  // Between documents.
      }
    }, seconds);
  }

  // What has reached the console so far is in `console` once this returns.
  async flushConsole() {}

  // Pages of another test server are played too, with the same scripts
  // before their own.
  adopt() {}

  // Console lines of level error, and uncaught exceptions.
  errors() {
    return this.console.filter((line) => /^(error|exception|assert)/.test(line));
  }

  cdp() {
    throw new Skip(`the DevTools protocol is Chromium's; ${this.engine} has none`);
  }
}

const puppeteerKeys = { space: ' ', Left: 'ArrowLeft', Right: 'ArrowRight', Escape: 'Escape', Enter: 'Enter', Tab: 'Tab' };

// Chromium and Firefox, through puppeteer-core.
class PuppeteerPage extends Page {
  static async launch(engine, options) {
    const { width, height, ratio, webgl, flags, prefix } = options;
    const root = process.getuid && process.getuid() === 0;
    let display = null;
    let launchOptions;
    if (engine === 'chromium') {
      launchOptions = {
        executablePath: onPath(process.env.SAUCERS_CHROMIUM || 'chromium'),
        headless: true,
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...(webgl ? [] : ['--disable-webgl']), ...flags,
          `--window-size=${width},${height}`, '--no-default-browser-check', '--disable-background-networking',
          '--hide-scrollbars', ...(root ? ['--no-sandbox'] : [])],
      };
      if (prefix.length > 0) {
        // puppeteer starts the browser itself: a wrapper script runs it under the prefix.
        const wrapper = join(mkdtempSync(join(tmpdir(), 'saucers-prefix-')), 'chromium');
        writeFileSync(wrapper, `#!/bin/sh\nexec ${[...prefix, launchOptions.executablePath].join(' ')} "$@"\n`, { mode: 0o755 });
        launchOptions.executablePath = wrapper;
      }
    } else {
      // Headless, Firefox has no WebGL at all: a real browser without it.
      if (webgl) display = await startDisplay(Math.ceil((width + 100) * ratio), Math.ceil((height + 200) * ratio));
      launchOptions = {
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: onPath(process.env.SAUCERS_FIREFOX || 'firefox-esr'),
        headless: !webgl,
        args: [`--width=${width}`, `--height=${height}`],
        extraPrefsFirefox: {
          ...(ratio !== 1 ? { 'layout.css.devPixelsPerPx': String(ratio) } : {}),
          // No sound device here: a null one lets the page's audio run.
          'media.cubeb.force_null_context': true,
        },
        // Headless, it still draws WebGL on a display it is given.
        env: { ...withoutDisplay(process.env), ...(display ? { DISPLAY: display.display } : {}) },
      };
    }
    let browser;
    try {
      browser = await puppeteer.launch({ ...launchOptions, defaultViewport: null, protocolTimeout: 120000 });
    } catch (error) {
      if (display) await display.stop();
      throw error;
    }
    if (browser.process()?.pid) reap(browser.process().pid);
    const page = new PuppeteerPage(engine, browser, (await browser.pages())[0], display);
    if (engine === 'firefox') await page.page.setViewport({ width, height });
    if (engine === 'chromium') page.session = await page.page.createCDPSession();
    return page;
  }

  constructor(engine, browser, page, display) {
    super(engine);
    this.browser = browser;
    this.page = page;
    this.display = display;
    this.browserPid = browser.process().pid;
    page.on('console', (message) => this.console.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => this.console.push(`exception: ${error.message}`));
  }

  evaluate(expression) {
    return this.page.evaluate(expression);
  }

  version() {
    return this.browser.version();
  }

  // Evaluates in the page's frame whose address starts with `prefix` (an
  // iframe's), once it is there.
  async evaluateInFrame(prefix, expression) {
    const frame = await waitFor(`a frame of ${prefix}`, () => this.page.frames().find((f) => f.url().startsWith(prefix)));
    return frame.evaluate(expression);
  }

  // Firefox also runs these in a document with no address of its own, before
  // the first page: not the page's.
  async addInitScript(source) {
    return (await this.page.evaluateOnNewDocument(`if (location.href) { ${source} }`)).identifier;
  }

  async removeInitScript(id) {
    await this.page.removeScriptToEvaluateOnNewDocument(id);
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'load', timeout: 120000 });
  }

  // With `shift`, the key is sent with Shift held; otherwise as it is (an
  // upper-case letter alone is what Caps Lock gives).
  async key(name, { shift = false } = {}) {
    const key = puppeteerKeys[name] || name;
    if (shift) await this.page.keyboard.down('Shift');
    await this.page.keyboard.press(key);
    if (shift) await this.page.keyboard.up('Shift');
  }

  async mouse(type, x, y, button = 'left') {
    await this.page.mouse.move(x, y);
    if (type === 'down') await this.page.mouse.down({ button });
    if (type === 'up') await this.page.mouse.up({ button });
  }

  // A finger down at (x, y); the handle moves it and lifts it.
  async touchStart(x, y) {
    return this.page.touchscreen.touchStart(x, y);
  }

  // In device pixels: puppeteer's own screenshot in Chromium gives CSS pixels
  // under an emulated pixel ratio.
  async screenshot(path, box) {
    const clip = box ? { x: box.x + box.scrollX, y: box.y + box.scrollY, width: box.width, height: box.height } : undefined;
    if (this.engine === 'chromium') {
      const shot = await this.cdp('Page.captureScreenshot', { format: 'png', ...(clip ? { clip: { ...clip, scale: 1 }, captureBeyondViewport: true } : {}) });
      writeFileSync(path, Buffer.from(shot.data, 'base64'));
      return;
    }
    await this.page.screenshot({ path, clip });
  }

  // The page's viewport in CSS pixels; Chromium also takes a pixel ratio, a
  // phone's screen and touch.
  async setViewport({ width, height, ratio = 1, mobile = false, touch = false }) {
    if (this.engine === 'chromium') {
      await this.cdp('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile });
      if (touch) await this.cdp('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      return;
    }
    await this.page.setViewport({ width, height, deviceScaleFactor: ratio });
  }

  cdp(method, params = {}) {
    if (!this.session) return super.cdp();
    return this.session.send(method, params);
  }

  async bringToFront() {
    await this.page.bringToFront();
  }

  // Another tab of the same browser, sharing its storage; its console is
  // this one's.
  async newTab() {
    const tab = new PuppeteerPage(this.engine, this.browser, await this.browser.newPage(), null);
    tab.console = this.console;
    if (this.engine === 'chromium') tab.session = await tab.page.createCDPSession();
    tab.close = () => tab.page.close();
    return limitSteps(tab);
  }

  // Calls `listener` with each DevTools event named `event`; returns the
  // function that stops it.
  onCdp(event, listener) {
    if (!this.session) return super.cdp();
    this.session.on(event, listener);
    return () => this.session.off(event, listener);
  }

  async close() {
    await withinSeconds(`${this.engine}: close`, 30, this.browser.close()).catch(() => this.browser.process()?.kill('SIGKILL'));
    if (this.display) await this.display.stop();
  }
}

const webdriverKeys = { space: ' ', Left: Key.ARROW_LEFT, Right: Key.ARROW_RIGHT, Escape: Key.ESCAPE, Enter: Key.ENTER, Tab: Key.TAB,
  Shift: Key.SHIFT, F5: Key.F5 };
const webdriverButtons = { left: Button.LEFT, right: Button.RIGHT };

// WebKitGTK's MiniBrowser through WebKitWebDriver.
class WebKitPage extends Page {
  static async launch(options, server) {
    const { width, height, ratio, webgl } = options;
    const display = await startDisplay(Math.ceil((width + 100) * ratio), Math.ceil((height + 200) * ratio));
    const port = await freePort();
    const env = { ...process.env, DISPLAY: display.display, ...(ratio !== 1 ? { GDK_SCALE: String(ratio) } : {}),
      GST_PLUGIN_FEATURE_RANK: withoutJack(process.env.GST_PLUGIN_FEATURE_RANK) };
    const driverProcess = spawnGroup(process.env.SAUCERS_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
      { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    driverProcess.stderr.on('data', (data) => { stderr += data; });
    const stop = async () => {
      await endGroup(driverProcess);
      await display.stop();
    };
    try {
      const driver = await waitFor('WebKitWebDriver to take a session', async () => {
        if (driverProcess.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driverProcess.exitCode}: ${stderr}`);
        try {
          return await new Builder().usingServer(`http://127.0.0.1:${port}/`).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation', ...(webgl ? [] : ['--enable-webgl=false'])] },
          }).build();
        } catch (error) {
          if (/ECONNREFUSED/.test(error.message)) return null;
          throw error;
        }
      }, 60);
      await driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
      await driver.manage().window().setRect({ x: 0, y: 0, width, height: height + webkitChromeHeight });
      const page = new WebKitPage(driver, server, stop);
      await page.addInitScript(`(${consoleRecorder})()`);
      return page;
    } catch (error) {
      await stop();
      throw error;
    }
  }

  constructor(driver, server, stop) {
    super('webkit');
    this.driver = driver;
    this.scripts = [];
    this.adopt(server);
    this.stop = stop;
    // The driver speaks to one window at a time: each page's calls go to its own.
    this.windows = { current: null };
    this.handle = null;
  }

  async front() {
    if (!this.handle) this.handle = await this.driver.getWindowHandle();
    if (this.windows.current === this.handle) return;
    await this.driver.switchTo().window(this.handle);
    this.windows.current = this.handle;
  }

  bringToFront() {
    return this.front();
  }

  // Another tab of the same browser, sharing its storage, its scripts and
  // its console: a window of its own, where a tab behind this one would be
  // hidden, and draw nothing.
  async newTab() {
    await this.front();
    await this.driver.switchTo().newWindow('window');
    const tab = new WebKitPage(this.driver, { scripts: null }, async () => {});
    tab.scripts = this.scripts;
    tab.console = this.console;
    tab.windows = this.windows;
    tab.handle = await this.driver.getWindowHandle();
    this.windows.current = tab.handle;
    tab.close = async () => {
      await tab.collectConsole().catch(() => {});
      await tab.front();
      await this.driver.close();
      this.windows.current = null;
    };
    return limitSteps(tab);
  }

  adopt(server) {
    server.scripts = this.scripts;
  }

  flushConsole() {
    return this.collectConsole();
  }

  // In the first iframe, the only one the tests make.
  async evaluateInFrame(prefix, expression) {
    await this.front();
    await waitFor(`a frame of ${prefix}`, async () => {
      try {
        await this.driver.switchTo().frame(0);
        const url = await this.evaluate('location.href');
        if (url.startsWith(prefix)) return true;
      } catch {
        // Not there yet.
      }
      await this.driver.switchTo().defaultContent();
      return false;
    });
    try {
      return await this.evaluate(expression);
    } finally {
      await this.driver.switchTo().defaultContent();
    }
  }

  async evaluate(expression) {
    await this.front();
    const result = await this.driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (0, eval)(arguments[0])).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String((error && error.stack) || error) }));`, expression);
    if (result.error) throw new Error(`page: ${result.error} in ${expression}`);
    return result.value;
  }

  async version() {
    const capabilities = await this.driver.getCapabilities();
    return `WebKitGTK ${capabilities.get('browserVersion')}`;
  }

  // The served pages load the script: the automation cannot put it there.
  async addInitScript(source) {
    this.scripts.push(source);
    return source;
  }

  async removeInitScript(id) {
    const at = this.scripts.indexOf(id);
    if (at >= 0) this.scripts.splice(at, 1);
  }

  async goto(url) {
    await this.collectConsole();
    await this.front();
    await this.driver.get(url);
  }

  async key(name, { shift = false } = {}) {
    const key = webdriverKeys[name] || name;
    await this.front();
    let actions = this.driver.actions();
    if (shift) actions = actions.keyDown(Key.SHIFT);
    actions = actions.keyDown(key).keyUp(key);
    if (shift) actions = actions.keyUp(Key.SHIFT);
    await actions.perform();
  }

  async mouse(type, x, y, button = 'left') {
    await this.front();
    let actions = this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
    if (type === 'down') actions = actions.press(webdriverButtons[button]);
    if (type === 'up') actions = actions.release(webdriverButtons[button]);
    await actions.perform();
  }

  async touchStart() {
    throw new Skip("WebKitWebDriver delivers touch actions as mouse events: the page's touch controls cannot be reached");
  }

  // The element screenshot misses the canvas's top rows: the viewport's is
  // right, cut to the box.
  async screenshot(path, box) {
    await this.front();
    const png = Buffer.from(await this.driver.takeScreenshot(), 'base64');
    if (!box) {
      writeFileSync(path, png);
      return;
    }
    const viewportWidth = await this.evaluate('innerWidth');
    const full = `${path}.viewport.png`;
    writeFileSync(full, png);
    const scale = Number(execFileSync('identify', ['-format', '%w', full])) / viewportWidth;
    const [x, y, w, h] = [box.x, box.y, box.width, box.height].map((v) => Math.round(v * scale));
    execFileSync('convert', [full, '-crop', `${w}x${h}+${x}+${y}`, '+repage', path]);
    rmSync(full);
  }

  async setViewport({ width, height, ratio = 1 }) {
    const now = await this.evaluate('devicePixelRatio');
    if (ratio !== now) throw new Skip(`WebKitGTK's pixel ratio is its screen's (GDK_SCALE): ${now}, not ${ratio}`);
    await this.driver.manage().window().setRect({ width, height: height + webkitChromeHeight });
  }

  async collectConsole() {
    try {
      const lines = await this.evaluate("(() => { const k = 'saucers-test-console'; const l = sessionStorage.getItem(k); sessionStorage.removeItem(k); return JSON.parse(l || '[]'); })()");
      this.console.push(...lines);
    } catch {
      // A page of another origin, or none.
    }
  }

  async close() {
    await this.collectConsole().catch(() => {});
    await withinSeconds('webkit: quit', 30, this.driver.quit()).catch(() => {});
    await this.stop();
  }
}

// MiniBrowser's window is this much taller than the page it shows.
const webkitChromeHeight = 38;

// WebKitGTK's audio looks for a sink among GStreamer's, JACK's too. Every
// JACK client opens JACK's metadata database in /dev/shm, machine-wide, and
// blocks for ever on its lock once any process was killed holding it: then
// the page's first key, which starts its audio, hangs the web process. The
// page cannot reach past that, and no JACK server runs here: the tests keep
// GStreamer from trying JACK at all, so the audio starts on the other sinks.
function withoutJack(ranks) {
  return [ranks, 'jackaudiosink:NONE'].filter(Boolean).join(',');
}

function miniBrowser() {
  if (process.env.SAUCERS_MINIBROWSER) return process.env.SAUCERS_MINIBROWSER;
  const found = readdirSync('/usr/lib').map((d) => join('/usr/lib', d, 'webkit2gtk-4.1', 'MiniBrowser')).find(existsSync);
  if (!found) throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1 (Debian: libwebkit2gtk-4.1-0)');
  return found;
}

function withoutDisplay(env) {
  const { DISPLAY, WAYLAND_DISPLAY, ...rest } = env;
  return rest;
}

// The full path of a program named on PATH; puppeteer takes no bare name.
function onPath(program) {
  if (program.includes('/')) return program;
  for (const dir of (process.env.PATH || '').split(':')) {
    if (dir && existsSync(join(dir, program))) return join(dir, program);
  }
  throw new Error(`${program} is not on PATH`);
}

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// Starts `engine` on a blank page. `width` and `height` are the page's
// viewport in CSS pixels (the page's own layout decides the canvas's),
// `ratio` the screen's pixels per CSS pixel, `webgl: false` a browser
// without WebGL. For Chromium, `flags` are more of its switches and
// `prefix` a command to run it under (taskset, say). WebKitGTK needs the
// `server` that serves its pages.
// A driver that drops its connection while it starts a session is started
// once more, saying so; a second drop fails the launch, saying so.
export async function launch(engine, options = {}, server = null) {
  const full = { width: 1400, height: 1000, ratio: 1, webgl: true, flags: [], prefix: [], ...options };
  const start = () => {
    if (engine === 'webkit') return WebKitPage.launch(full, server);
    if (engine === 'chromium' || engine === 'firefox') return PuppeteerPage.launch(engine, full);
    throw new Error(`no engine ${engine}: ${engines.join(', ')}`);
  };
  for (let attempt = 1; ; ++attempt) {
    try {
      return limitSteps(await withinSeconds(`${engine}: launch`, launchSeconds, start()));
    } catch (error) {
      if (!dropped(error)) throw error;
      if (attempt === launchAttempts) throw new Error(`${engine}: launch: the driver dropped its connection ${attempt} times (${error.code || error.message})`);
      console.log(`${engine}: the driver dropped its connection while starting (${error.code || error.message}); starting it again`);
    }
  }
}
const launchAttempts = 2;

// Loads `url` and waits until the game has drawn `frames` frames. The page
// draws `budget` frames (null: no limit) and then waits for allowFrames.
// The game holds at its first frame until the player's first input: with
// `start` (unless a budget is given) a key the game does not use starts it.
export async function openGame(page, url, frames = 1, budget = null, { start = budget === null } = {}) {
  if (page.frameScript !== null) await page.removeInitScript(page.frameScript);
  page.frameScript = await page.addInitScript(`(${frameControl})(${budget})`);
  await page.goto(url);
  if (start) {
    await waitFor('the first frame of the game', () => page.evaluate('((window.Module && Module.frames) || 0) >= 1'), 60);
    // Builds from before the page waited for the player (the bench's
    // earlier ones) play at once.
    if (await page.evaluate(`!!Module.notes && Module.notes.centre === ${JSON.stringify(waitingNote)}`)) await startGame(page);
  }
  await waitFor(`${frames} frames of the game`, () => page.evaluate(`((window.Module && Module.frames) || 0) >= ${frames}`), 60);
}

// Shots start inside the saucers' bodies and the cannon's: the picture of
// the frame drawn after three steps, when they have flown a unit and a half.
// The page may step several times a frame, so the steps are counted out.
export async function firedPicture(page, fire, path) {
  await page.allowFrames(0);
  const steps = () => page.evaluate('Module.steps || 0');
  const before = await steps();
  await page.evaluate('Module.stepBudget = 3');
  await fire();
  while ((await steps()) < before + 3) await page.allowFrames(1);
  await page.allowFrames(1);
  await page.screenshotCanvas(path);
  await page.evaluate('delete Module.stepBudget');
  await page.allowFrames(null);
}

export const waitingNote = 'Press a key or tap to play';

// Ends the hold at the first frame with a key that the game gives nothing.
export async function startGame(page) {
  await page.key('x');
  await waitFor('the game to start', () => page.evaluate(`!!Module.notes && Module.notes.centre !== ${JSON.stringify(waitingNote)}`));
}

// The engine the tests are run in.
export function engineOfTest() {
  const engine = process.env.SAUCERS_BROWSER || 'chromium';
  if (!engines.includes(engine)) throw new Error(`SAUCERS_BROWSER=${engine}: not one of ${engines.join(', ')}`);
  return engine;
}

// Serves `site`, starts the test's engine with `options` (as launch takes
// them, or a function of the engine giving them) and runs `scenario(page,
// server)`, then exits: with 1 when it failed or when anything reached the
// page's console, which every scenario must keep silent; with skipStatus
// when the engine's automation cannot play it, saying why.
export async function runScenario(site, options, scenario) {
  const engine = engineOfTest();
  const server = await serveFolder(site);
  let status = 0;
  let page = null;
  // Whatever ends the scenario first, its browser is closed on the way out.
  const deadline = scenarioSeconds();
  const overall = new Promise((_, reject) => {
    setTimeout(() => reject(new Error(`the scenario did not finish within ${deadline} s`)), deadline * 1000).unref();
    for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.once(signal, () => reject(new Error(`stopped by ${signal}`)));
  });
  try {
    await Promise.race([overall, (async () => {
      page = await launch(engine, typeof options === 'function' ? options(engine) : options, server);
      await scenario(page, server);
    })()]);
  } catch (error) {
    if (error instanceof Skip) {
      console.log(`SKIP in ${engine}: ${error.message}`);
      status = skipStatus;
    } else {
      console.error(`FAIL in ${engine}: ${error.stack || error.message}`);
      status = 1;
    }
  } finally {
    if (page) {
      await withinSeconds(`${engine}: closing the browser`, 60, page.close()).catch((error) => {
        console.error(`FAIL in ${engine}: ${error.message}`);
        status = 1;
      });
      if (page.console.length > 0) {
        console.error(`FAIL in ${engine}: the page's console:\n  ${page.console.join('\n  ')}`);
        status = 1;
      }
    }
    server.close();
  }
  process.exit(status);
}

// Some seconds short of the test's own limit (SAUCERS_TEST_SECONDS, as
// CTest's), so that the scenario says why and closes its browser first.
function scenarioSeconds() {
  const limit = Number(process.env.SAUCERS_TEST_SECONDS) || 300;
  return Math.max(limit - 30, limit / 2);
}
