// A browser step that never finishes, as a hung engine gives: the page is
// asked for a promise that never settles. With SAUCERS_STEP_SECONDS short,
// the scenario must fail naming that step and its engine.
//
//   node stuck.mjs SITE
//       prints "ready" once the game draws, then takes the stuck step.
import { openGame, runScenario } from './browser.mjs';

const [site] = process.argv.slice(2);
await runScenario(site, { width: 1280, height: 1000 }, async (page, server) => {
  await openGame(page, server.url, 2);
  console.log('ready');
  await page.evaluate('new Promise(() => {})');
});
