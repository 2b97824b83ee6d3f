// Writes the browser page's pictures for the README: docs/web-page.png, the
// page on a desktop, and docs/web-phone.png, a phone held sideways, each a
// moment after the cannon has moved, turned its barrel and fired (in
// Chromium); docs/web-phone-WxH.png, each phone layout (upright at 320x568
// and 390x844, on its side at 844x390 and 568x320) with the safe area's
// insets drawn, and docs/web-phone-controls.png, the Controls panel open on
// a phone on its side; and docs/web-engines.png, the canvas at the same
// moment of the same game in Chromium, Firefox and WebKitGTK, side by side.
//   tests/web/node scripts/web-screenshots.mjs SITE [DOCS]
// (scripts/web builds SITE; ImageMagick's montage puts the three together.)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { engines, launch, openGame, serveFolder, waitFor } from '../tests/web/browser.mjs';
import { becomePhone, phones, shotWithInsets } from '../tests/web/phones.mjs';

const [site, docs = new URL('../docs', import.meta.url).pathname] = process.argv.slice(2);
if (!site) {
  console.error('usage: web-screenshots.mjs SITE [DOCS]');
  process.exit(2);
}
const play = ['d', 'd', 'd', 'Left', 'Left', 'Left', 'Left', 'space'];
const names = { chromium: 'Chromium', firefox: 'Firefox ESR', webkit: 'WebKitGTK' };

async function picture(page, url, path, moves) {
  await openGame(page, url, 2);
  await sleep(800);
  await moves();
  await sleep(350);
  await page.screenshotPage(path);
  console.log(`wrote ${path}`);
}

// The game held at its first frame, the same keys (the first starts it),
// then exactly 40 steps: the same moment in any engine.
async function sameMoment(page, url, path) {
  await openGame(page, url, 1, 1);
  await page.keys(...play);
  await page.evaluate('Module.stepBudget = 40');
  const start = await page.evaluate('Module.steps');
  await page.allowFrames(null);
  await waitFor('40 steps', () => page.evaluate(`Module.steps >= ${start + 40} && Module.stepBudget === 0`));
  await page.allowFrames(0);
  await page.allowFrames(1);
  await page.screenshotCanvas(path);
}

const server = await serveFolder(site);
const work = mkdtempSync(join(tmpdir(), 'saucers-pictures-'));
try {
  const page = await launch('chromium', { width: 1280, height: 880 }, server);
  try {
    await picture(page, server.url, join(docs, 'web-page.png'), () => page.keys(...play));
    await page.setViewport({ width: 844, height: 390, ratio: 2, mobile: true, touch: true });
    await picture(page, server.url, join(docs, 'web-phone.png'), async () => {
      for (const label of ['Move right', 'Move right', 'Barrel right', 'Barrel right', 'Barrel right', 'Fire']) {
        const at = await page.centreOf(`button[aria-label="${label}"]`);
        await (await page.touchStart(at.x, at.y)).end();
      }
    });
    // Each phone layout, the safe area's insets drawn in amber over the page.
    for (const phone of phones) {
      await becomePhone(page, phone);
      await openGame(page, server.url, 2);
      await sleep(800);
      for (const label of ['Move right', 'Barrel right', 'Barrel right', 'Fire']) {
        const at = await page.centreOf(`button[aria-label="${label}"]`);
        await (await page.touchStart(at.x, at.y)).end();
      }
      await sleep(350);
      const path = join(docs, `web-phone-${phone.width}x${phone.height}.png`);
      await shotWithInsets(page, phone, path);
      console.log(`wrote ${path}`);
    }
    // The Controls panel, opened by a tap on a phone on its side.
    await becomePhone(page, phones[2]);
    await openGame(page, server.url, 2);
    const opener = await page.centreOf('#controls-bar');
    await (await page.touchStart(opener.x, opener.y)).end();
    await waitFor('the Controls panel', () => page.evaluate("!document.getElementById('controls-panel').hidden"));
    await sleep(350);
    const panel = join(docs, 'web-phone-controls.png');
    await shotWithInsets(page, phones[2], panel);
    console.log(`wrote ${panel}`);
  } finally {
    await page.close();
  }
  const tiles = [];
  for (const engine of engines) {
    const shot = await launch(engine, { width: 1280, height: 880 }, server);
    try {
      const path = join(work, `${engine}.png`);
      await sameMoment(shot, server.url, path);
      const version = (await shot.version()).match(/[0-9][0-9.]*/)[0];
      tiles.push('-label', `${names[engine]} ${version}`, path);
    } finally {
      await shot.close();
    }
  }
  const out = join(docs, 'web-engines.png');
  execFileSync('montage', [...tiles, '-tile', '3x1', '-geometry', '640x320+6+6', '-background', '#181818', '-fill', '#dddddd',
    '-pointsize', '18', out]);
  console.log(`wrote ${out}`);
} finally {
  rmSync(work, { recursive: true, force: true });
  server.close();
}
