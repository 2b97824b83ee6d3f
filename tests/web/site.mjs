// The page's files as a site serves them, and what the tools that audit a
// page find of it, in the browser SAUCERS_BROWSER names. Exits 77 where the
// engine's automation cannot play the scenario, saying why.
//
//   node site.mjs SITE OUT compressed
//       each file that shrinks (the page, its scripts, its WebAssembly, the
//       manifest, the worker) has a .gz and a .br beside it that give its
//       bytes back, the worker keeps none of them, and served as a static
//       host serves them, compressed, the page plays and its worker keeps
//       every file whole.
//   node site.mjs SITE OUT head
//       a description for search engines in the page's head; and on a
//       machine whose graphics pass the page's renderer probe, the probe's
//       own WebGL context is let go once it has answered.
//   node site.mjs SITE OUT lighthouse
//       Lighthouse (Chromium's, pinned in package.json) on the page served
//       compressed: accessibility, best practices and SEO all at 100, the
//       text compression and the description audits passed; the scores of
//       all four categories printed, performance not checked (a measure,
//       not a test).
//
// Fails on any console message or uncaught exception.
import { spawn } from 'node:child_process';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { openGame, runScenario, serveFolder, Skip, startGame, waitFor } from './browser.mjs';
import { cacheNames, cachedFiles, servedFiles, worker } from './sites.mjs';

const [site, out, mode] = process.argv.slice(2);
const modes = ['compressed', 'head', 'lighthouse'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: site.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}

const shrinks = /\.(html|js|wasm|webmanifest)$/;

async function compressed(page) {
  const names = readdirSync(site).filter((name) => !/\.(gz|br)$/.test(name));
  for (const name of names) {
    const beside = ['gz', 'br'].filter((e) => existsSync(join(site, `${name}.${e}`)));
    if (!shrinks.test(name)) {
      if (beside.length > 0) throw new Error(`${name} has a .${beside[0]}, though it does not shrink`);
      continue;
    }
    const bytes = readFileSync(join(site, name));
    if (beside.length !== 2) throw new Error(`${name}: only ${beside.join(', ') || 'nothing'} beside it`);
    const gz = gunzipSync(readFileSync(join(site, `${name}.gz`)));
    const br = brotliDecompressSync(readFileSync(join(site, `${name}.br`)));
    if (!gz.equals(bytes) || !br.equals(bytes)) throw new Error(`${name}: its .gz or .br gives other bytes`);
  }
  const listed = readFileSync(join(site, worker), 'utf8');
  if (/\.(gz|br)'/.test(listed)) throw new Error('the worker keeps compressed copies of the files');
  const sizes = names.filter((n) => shrinks.test(n)).map((n) => `${n} ${readFileSync(join(site, n)).length} (br ${readFileSync(join(site, `${n}.br`)).length})`);
  console.log(`compressed: ${sizes.join(', ')}`);

  const server = await serveFolder(site, { precompressed: true });
  page.adopt(server);
  try {
    await openGame(page, server.url, 2);
    const steps = await page.evaluate('Module.steps');
    await waitFor('the game to step', async () => (await page.evaluate('Module.steps')) > steps + 10);
    const sent = Object.fromEntries(server.log.filter((l) => shrinks.test(l.path) || l.path === worker).map((l) => [l.path, l.encoding]));
    if (!sent['index.wasm'] || !sent['index.js']) throw new Error(`the files went out as ${JSON.stringify(sent)}`);
    const [cache] = await cacheNames(page);
    const kept = await waitFor('the worker to keep every file', async () => {
      const files = await cachedFiles(page, cache);
      return JSON.stringify(files) === JSON.stringify(servedFiles(server)) ? files : null;
    });
    console.log(`compressed: served as ${JSON.stringify(sent)}, the page plays and its worker keeps all ${kept.length} files whole`);
  } finally {
    await page.goto('about:blank');
    server.close();
  }
}

// Before the page's scripts: graphics that pass the probe (it asks for no
// context on a software renderer), and a note of every WebGL context made.
function contextWatch() {
  window.madeContexts = [];
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes, ...rest) {
    const wanted = attributes && typeof attributes === 'object' ? { ...attributes, failIfMajorPerformanceCaveat: false } : attributes;
    const context = getContext.call(this, type, wanted, ...rest);
    if (context && /webgl/.test(type) && !window.madeContexts.some((c) => c.context === context)) {
      window.madeContexts.push({ canvas: this, context });
    }
    return context;
  };
}

async function head(page, server) {
  await page.addInitScript(`(${contextWatch})()`);
  await openGame(page, server.url, 1, null, { start: false });
  const description = await page.evaluate("document.querySelector('meta[name=description]')?.content || ''");
  if (description.length < 50 || description.length > 160) throw new Error(`the page's description: "${description}"`);
  console.log(`head: the description "${description}"`);
  await startGame(page);
  const contexts = await page.evaluate(`madeContexts.map((c) => ({ page: c.canvas === Module.canvas, lost: c.context.isContextLost() }))`);
  const probes = contexts.filter((c) => !c.page);
  if (probes.length === 0) throw new Error(`no probe's context was made: ${JSON.stringify(contexts)}`);
  if (probes.some((c) => !c.lost) || contexts.some((c) => c.page && c.lost)) throw new Error(`the contexts made: ${JSON.stringify(contexts)}`);
  console.log(`head: ${probes.length} probe context made and let go; the page's own in use`);
}

// Lighthouse starts its own Chromium, the tests' flags for WebGL with it.
function lighthouseReport(url, path) {
  const cli = join(new URL('.', import.meta.url).pathname, 'node_modules', 'lighthouse', 'cli', 'index.js');
  const flags = ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'].join(' ');
  const args = [cli, url, '--output=json', `--output-path=${path}`, '--quiet', `--chrome-flags=${flags}`,
    '--only-categories=performance,accessibility,best-practices,seo'];
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, args, { env: { ...process.env, CHROME_PATH: process.env.SAUCERS_CHROMIUM || '/usr/bin/chromium' },
      stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    child.stderr.on('data', (data) => { errors += data; });
    child.on('exit', (status) => (status === 0 ? resolve(JSON.parse(readFileSync(path, 'utf8'))) : reject(new Error(`lighthouse ended with ${status}: ${errors}`))));
  });
}

async function lighthouse(page) {
  if (page.engine !== 'chromium') throw new Skip(`Lighthouse audits in Chromium alone; ${page.engine} has none`);
  const server = await serveFolder(site, { precompressed: true });
  try {
    const report = await lighthouseReport(server.url, join(out, 'lighthouse.json'));
    const score = (id) => Math.round(100 * report.categories[id].score);
    const scores = Object.keys(report.categories).map((id) => `${id} ${score(id)}`).join(', ');
    const audit = (id) => report.audits[id];
    const wrong = [];
    for (const id of ['accessibility', 'best-practices', 'seo']) if (score(id) !== 100) wrong.push(`${id} ${score(id)}`);
    for (const id of ['uses-text-compression', 'meta-description']) if (audit(id).score !== 1) wrong.push(`${id}: ${audit(id).displayValue || audit(id).title}`);
    const failed = Object.values(report.audits).filter((a) => a.score === 0 && ['binary', 'numeric'].includes(a.scoreDisplayMode)).map((a) => a.id);
    console.log(`lighthouse: ${scores}; failed audits: ${failed.join(', ') || 'none'}`);
    if (wrong.length > 0) throw new Error(`Lighthouse: ${wrong.join('; ')}`);
  } finally {
    server.close();
  }
}

await runScenario(site, { width: 1280, height: 900 }, { compressed, head, lighthouse }[mode]);
