// Headless Chromium driven through its DevTools protocol: the page's
// console, screenshots, keys and script evaluation, for the web tests and
// the benchmark. Needs Node 20 run with --experimental-websocket.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const chromium = process.env.SAUCERS_CHROMIUM || 'chromium';

// Virtual key codes, which Emscripten's GLUT reads.
const keys = {
  a: { key: 'a', code: 'KeyA', keyCode: 65, text: 'a' },
  d: { key: 'd', code: 'KeyD', keyCode: 68, text: 'd' },
  // Upper case, as Shift or Caps Lock give them.
  A: { key: 'A', code: 'KeyA', keyCode: 65, text: 'A' },
  D: { key: 'D', code: 'KeyD', keyCode: 68, text: 'D' },
  space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' },
  Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
  Right: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
  Escape: { key: 'Escape', code: 'Escape', keyCode: 27 },
};

const types = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};

// Serves the files of `folder` on 127.0.0.1 at a free port; resolves to the
// server, with its address in `url`. Anything else is a 404. Setting
// `server.folder` serves another folder from then on, as a new deployment
// would; `server.requests` lists the paths asked for, in order. `isolated`
// sends the headers that make the page cross-origin isolated, which gives it
// a clock fine enough to time a frame's script. `headers` go with every
// answer. `link`, { kbits, latencyMs }, is a slow network: each answer
// starts latencyMs after its request, and all of them share kbits kilobits a
// second. Setting `server.cut` to true drops every connection unanswered,
// as a network that is gone (Chromium's emulated offline does not reach a
// service worker's own fetches); to a function, those for which it is true
// of the path. `server.log` has each answer's path and the
// times (performance.now, ms) it was asked for and sent whole.
export async function serveFolder(folder, { isolated = false, headers = {}, link = null } = {}) {
  const isolation = isolated ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' } : {};
  const send = link ? slowLink(link) : (response, body, head) => head().end(body);
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '') || 'index.html';
    server.requests.push(path);
    if (typeof server.cut === 'function' ? server.cut(path) : server.cut) {
      request.socket.destroy();
      return;
    }
    const file = join(server.folder, path);
    if (path.startsWith('..') || !existsSync(file) || !types[extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    const asked = performance.now();
    const body = readFileSync(file);
    await send(response, body, () => response.writeHead(200, {
      'Content-Type': types[extname(file)], 'Content-Length': body.length, ...isolation, ...headers,
    }));
    server.log.push({ path, asked, sent: performance.now() });
  });
  server.folder = folder;
  server.requests = [];
  server.log = [];
  server.cut = false;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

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

class Page {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    // Every console message and uncaught exception, as "level: text".
    this.console = [];
    socket.addEventListener('message', (event) => this.receive(JSON.parse(event.data)));
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
      else resolve(message.result);
      return;
    }
    const p = message.params;
    if (message.method === 'Runtime.consoleAPICalled') {
      const text = p.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || a.type)).join(' ');
      this.console.push(`${p.type}: ${text}`);
    } else if (message.method === 'Runtime.exceptionThrown') {
      const d = p.exceptionDetails;
      this.console.push(`exception: ${d.exception ? d.exception.description || d.exception.value : d.text}`);
    } else if (message.method === 'Log.entryAdded') {
      this.console.push(`${p.entry.level}: ${p.entry.text}`);
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`page: ${result.exceptionDetails.text} in ${expression}`);
    return result.result.value;
  }

  // With `shift`, the key is sent with Shift held; otherwise as it is (an
  // upper-case letter alone is what Caps Lock gives).
  async key(name, { shift = false } = {}) {
    const k = keys[name];
    if (!k) throw new Error(`no key ${name}`);
    const common = { key: k.key, code: k.code, windowsVirtualKeyCode: k.keyCode, nativeVirtualKeyCode: k.keyCode,
      modifiers: shift ? 8 : 0 };
    await this.send('Input.dispatchKeyEvent', { type: k.text ? 'keyDown' : 'rawKeyDown', text: k.text, ...common });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
  }

  // A drag with the left button from (x, y) by (dx, dy) in page pixels, in
  // `moves` steps.
  async drag(x, y, dx, dy, moves = 10) {
    const mouse = (type, px, py, extra = {}) =>
      this.send('Input.dispatchMouseEvent', { type, x: px, y: py, button: 'left', ...extra });
    await mouse('mousePressed', x, y, { buttons: 1, clickCount: 1 });
    for (let i = 1; i <= moves; ++i) {
      await mouse('mouseMoved', x + (dx * i) / moves, y + (dy * i) / moves, { buttons: 1 });
    }
    await mouse('mouseReleased', x + dx, y + dy, { buttons: 0, clickCount: 1 });
  }

  // A click of the right button at (x, y) in page pixels.
  async rightClick(x, y) {
    const mouse = (type, buttons) =>
      this.send('Input.dispatchMouseEvent', { type, x, y, button: 'right', buttons, clickCount: 1 });
    await mouse('mousePressed', 2);
    await mouse('mouseReleased', 0);
  }

  // Touches through the DevTools protocol: `points` are all the fingers down
  // after the event, each { x, y, id } in page pixels.
  async touch(type, points) {
    await this.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(({ x, y, id }) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // The centre of the element the selector names, in page pixels.
  async centreOf(selector) {
    const box = await this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
    return box;
  }

  async keys(...names) {
    for (const name of names) await this.key(name);
  }

  // The canvas as drawn, with the line of text over it but not the page's
  // buttons, as a PNG file.
  async screenshotCanvas(path) {
    const box = await this.evaluate(`(() => { const r = Module.canvas.getBoundingClientRect();
      if (!document.getElementById('hide-buttons')) {
        const style = document.head.appendChild(document.createElement('style'));
        style.id = 'hide-buttons';
        style.textContent = 'body.hide-buttons .screen button { visibility: hidden !important; }';
      }
      document.body.classList.add('hide-buttons');
      return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height }; })()`);
    const shot = await this.send('Page.captureScreenshot', { format: 'png', clip: { ...box, scale: 1 }, captureBeyondViewport: true });
    await this.evaluate("document.body.classList.remove('hide-buttons')");
    writeFileSync(path, Buffer.from(shot.data, 'base64'));
    return path;
  }

  async screenshotPage(path) {
    const shot = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(path, Buffer.from(shot.data, 'base64'));
    return path;
  }

  // Lets `frames` more frames be drawn (null: no limit), and returns once
  // the page is waiting for the next one after those.
  async allowFrames(frames) {
    await this.evaluate(`allowFrames(${frames})`);
    if (frames !== null) await waitFor('the page to wait for a frame', () => this.evaluate('heldFrames() > 0'));
  }

  // Console lines of level error, and uncaught exceptions.
  errors() {
    return this.console.filter((line) => /^(error|exception|assert)/.test(line));
  }
}

async function stop(child, profile) {
  const exited = new Promise((resolve) => (child.exitCode !== null ? resolve() : child.on('exit', resolve)));
  try {
    process.kill(-child.pid, 'SIGTERM');
  } catch {
    // Already gone.
  }
  await exited;
  // Helper processes may still be writing their last files.
  rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
}

// Starts Chromium on about:blank and connects to its page. `width` and
// `height` are the window's; the page's own layout decides the canvas's.
// `flags` are more of Chromium's switches, `prefix` a command to run it
// under (taskset, say).
export async function launch({ width = 1400, height = 1000, flags = [], prefix = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'saucers-chromium-'));
  const args = [
    '--headless',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    ...flags,
    `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
    '--remote-debugging-port=0',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--hide-scrollbars',
    'about:blank',
  ];
  // Chromium refuses to start its sandbox as root; elsewhere keep it.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  // Its own process group, so that closing ends its helper processes too.
  const command = [...prefix, chromium, ...args];
  const child = spawn(command[0], command.slice(1), { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  child.stderr.on('data', (data) => { stderr += data; });
  const portFile = join(profile, 'DevToolsActivePort');
  let port;
  try {
    port = await waitFor('Chromium to open its DevTools port', () => {
      if (child.exitCode !== null) throw new Error(`Chromium exited with ${child.exitCode}: ${stderr}`);
      return existsSync(portFile) && readFileSync(portFile, 'utf8').split('\n')[0];
    });
  } catch (error) {
    await stop(child, profile);
    throw error;
  }
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const target = targets.find((t) => t.type === 'page');
  const socket = new WebSocket(target.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => {
    socket.addEventListener('open', resolve);
    socket.addEventListener('error', () => reject(new Error('no DevTools connection')));
  });
  const page = new Page(socket);
  await page.send('Runtime.enable');
  await page.send('Log.enable');
  await page.send('Page.enable');
  page.close = async () => {
    socket.close();
    await stop(child, profile);
  };
  page.browserPid = child.pid;
  return page;
}

// Installed before the page's scripts: lets animation frames through while
// a budget lasts (null: no limit), and holds the rest until allowFrames()
// gives more, so that a test can look at one frame while the game waits.
function frameGate(budget) {
  const request = window.requestAnimationFrame.bind(window);
  let held = [];
  let left = budget;
  window.requestAnimationFrame = (callback) => {
    if (left === null || left > 0) {
      if (left !== null) left -= 1;
      return request(callback);
    }
    held.push(callback);
    return 0;
  };
  window.heldFrames = () => held.length;
  window.allowFrames = (frames) => {
    left = frames;
    const callbacks = held;
    held = [];
    for (const callback of callbacks) window.requestAnimationFrame(callback);
  };
}

// Resolves at the page's next load event.
export function nextLoad(page) {
  return new Promise((resolve) => {
    const listener = (message) => {
      if (message.method === 'Page.loadEventFired') {
        page.listeners.splice(page.listeners.indexOf(listener), 1);
        resolve(true);
      }
    };
    page.listeners.push(listener);
  });
}

// Navigates to `url` and waits for the page's load event.
export async function navigate(page, url) {
  const loaded = nextLoad(page);
  await page.send('Page.navigate', { url });
  await loaded;
}

// Loads `url` and waits until the game has drawn `frames` frames. The page
// draws `budget` frames (null: no limit) and then waits for allowFrames.
export async function openGame(page, url, frames = 1, budget = null) {
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${frameGate})(${budget})` });
  await navigate(page, url);
  await waitFor(`${frames} frames of the game`, () => page.evaluate(`(Module.frames || 0) >= ${frames}`));
}

// Serves `site`, starts Chromium with `options` (as launch takes them) and
// runs `scenario(page, server)`, then exits: with 1 when it failed or when
// anything reached the page's console, which every scenario must keep silent.
export async function runScenario(site, options, scenario) {
  const server = await serveFolder(site);
  const page = await launch(options);
  let failed = false;
  try {
    await scenario(page, server);
  } catch (error) {
    console.error(`FAIL: ${error.message}`);
    failed = true;
  } finally {
    if (page.console.length > 0) {
      console.error(`FAIL: the page's console:\n  ${page.console.join('\n  ')}`);
      failed = true;
    }
    await page.close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}
