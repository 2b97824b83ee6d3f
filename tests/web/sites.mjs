// Built sites and what the page's worker keeps of them, for the web tests:
// the files served and those of a cache with their hashes, and changed
// copies of a site as a deployment may leave them.
import { cpSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { join } from 'node:path';
import { stampWorker } from './browser.mjs';

export const worker = 'service_worker.js';

// Every file the server serves but its worker, with its SHA-256 as served,
// sorted by name; not the .gz and .br beside them, which are the same files.
export function servedFiles(server, under = '') {
  return readdirSync(join(server.folder, under)).sort().flatMap((name) => {
    const path = join(under, name);
    if (statSync(join(server.folder, path)).isDirectory()) return servedFiles(server, path);
    if (path === worker || /\.(gz|br)$/.test(path)) return [];
    return [[path, createHash('sha256').update(server.served(path)).digest('hex')]];
  });
}

// The same for what the page's cache of that name holds.
export function cachedFiles(page, name) {
  return page.evaluate(`(async () => {
    const cache = await caches.open(${JSON.stringify(name)});
    const files = [];
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
      files.push([new URL(request.url).pathname.slice(1), Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('')]);
    }
    return files.sort((a, b) => (a[0] < b[0] ? -1 : 1));
  })()`);
}

// The worker's cache names once the worker is active.
export const cacheNames = (page) => page.evaluate('navigator.serviceWorker.ready.then(() => caches.keys())');

// The page's own files that a load asked of a server gone away: none, when
// the worker has them all. The browser's own fetches (its check for a newer
// worker, icons for its install prompt) fail harmlessly.
export const askedWhileGone = (server) => server.refused.filter((path) => path !== worker && !path.startsWith('icons/'));

export function copySite(from, to) {
  rmSync(to, { recursive: true, force: true });
  cpSync(from, to, { recursive: true });
}

// The byte offsets of a WebAssembly module's import section.
function importSection(bytes) {
  const leb = (at) => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[at.offset++];
      value |= (byte & 0x7f) << shift;
      if (!(byte & 0x80)) return value;
    }
  };
  const at = { offset: 8 };
  while (at.offset < bytes.length) {
    const id = bytes[at.offset++];
    const size = leb(at);
    if (id === 2) return [at.offset, at.offset + size];
    at.offset += size;
  }
  throw new Error('no import section');
}

// A copy of the site as another build of it would be: Emscripten names the
// imports anew in each build, so its script does not link with the other
// build's WebAssembly. Here one import of the script and of the WebAssembly
// is renamed; the page and the script carry a mark, read by `marks`, and the
// worker is stamped again.
export function otherBuild(from, to) {
  copySite(from, to);
  const scriptPath = join(to, 'index.js');
  const wasmPath = join(to, 'index.wasm');
  const script = readFileSync(scriptPath, 'utf8');
  const imports = script.match(/var asmLibraryArg=\{([^}]*)\}/);
  if (!imports) throw new Error('no import object in index.js');
  const names = new Set([...imports[1].matchAll(/"(\w+)":/g)].map((m) => m[1]));
  // Of the same length, so that the module's sizes stay as they are.
  const renamed = [...names].find((n) => n.length === 2);
  const unused = ['zz', 'zy', 'zx'].find((n) => !names.has(n));
  if (!renamed || !unused) throw new Error(`no import to rename among ${[...names].join(' ')}`);
  // An import of the module "a" is written: name length, name, field length, field.
  const entry = Buffer.from([1, 'a'.charCodeAt(0), 2, ...Buffer.from(renamed)]);
  const wasm = readFileSync(wasmPath);
  const [start, end] = importSection(wasm);
  const found = wasm.subarray(start, end).indexOf(entry);
  if (found < 0 || wasm.subarray(start + found + 1, end).indexOf(entry) >= 0) throw new Error(`import "${renamed}" not found once`);
  Buffer.from(unused).copy(wasm, start + found + 3);
  writeFileSync(wasmPath, wasm);
  writeFileSync(scriptPath, script.replace(imports[0], imports[0].replace(`"${renamed}":`, `"${unused}":`)));
  markRebuilt(to);
}

// Marks a copy of a site, in its page and its script, as built again, and
// stamps its worker anew.
export function markRebuilt(folder) {
  const html = join(folder, 'index.html');
  writeFileSync(html, readFileSync(html, 'utf8').replace('<head>', '<head>\n<meta name="rebuilt">'));
  const script = join(folder, 'index.js');
  writeFileSync(script, `${readFileSync(script, 'utf8')}\nwindow.rebuilt = true;\n`);
  stampWorker(folder);
}

// Which build the page shown is of: the marks of markRebuilt in its HTML and
// in its script.
export const marks = (page) => page.evaluate("({ html: !!document.querySelector('meta[name=rebuilt]'), script: !!window.rebuilt })");
