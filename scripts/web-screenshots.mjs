// Writes the browser page's pictures for the README: docs/web-page.png, the
// page on a desktop, and docs/web-phone.png, a phone held sideways, each a
// moment after the cannon has moved, turned its barrel and fired.
//   node --experimental-websocket scripts/web-screenshots.mjs SITE [DOCS]
// (scripts/web builds SITE.)
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { launch, openGame, serveFolder } from '../tests/web/browser.mjs';

const [site, docs = new URL('../docs', import.meta.url).pathname] = process.argv.slice(2);
if (!site) {
  console.error('usage: web-screenshots.mjs SITE [DOCS]');
  process.exit(2);
}

async function picture(page, url, path, play) {
  await openGame(page, url, 2);
  await sleep(800);
  await play();
  await sleep(350);
  await page.screenshotPage(path);
  console.log(`wrote ${path}`);
}

const server = await serveFolder(site);
const page = await launch({ width: 1280, height: 880 });
try {
  await picture(page, server.url, join(docs, 'web-page.png'), () => page.keys('d', 'd', 'd', 'Left', 'Left', 'Left', 'Left', 'space'));
  await page.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 2, mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await picture(page, server.url, join(docs, 'web-phone.png'), async () => {
    const tap = async (label) => {
      const at = await page.centreOf(`button[aria-label="${label}"]`);
      await page.touch('touchStart', [{ ...at, id: 1 }]);
      await page.touch('touchEnd', []);
    };
    for (const label of ['Move right', 'Move right', 'Barrel right', 'Barrel right', 'Barrel right', 'Fire']) await tap(label);
  });
} finally {
  await page.close();
  server.close();
}
