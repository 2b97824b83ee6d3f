// The page for players who use a screen reader or the keyboard alone
// (SAUCERS_BROWSER: chromium, firefox or webkit). Exits with 77 where the
// engine's automation cannot play the scenario, saying why.
//
//   node access.mjs SITE OUT tree
//       the accessibility tree (Chromium's, through its DevTools protocol):
//       a heading, the field named with its keys described, the two polite
//       live regions.
//   node access.mjs SITE OUT news
//       the live regions' words: the score after hits, never more than once
//       a second and at last the score the game shows; the end of the game.
//   node access.mjs SITE OUT buttons
//       each on-screen button acts once on a click (a screen reader's
//       activation) and on Enter and Space when focused, and the game takes
//       no key of its own for them; a finger's tap is one action too.
//   node access.mjs SITE OUT focus
//       Tab reaches the field and every button, each with a ring to show it.
//   node access.mjs SITE OUT dialog
//       the Controls panel opened from the keyboard keeps the focus: 20 Tabs
//       and 20 Shift+Tabs never leave it, the page behind it is inert, and
//       Escape closes it with the focus back on the Controls button.
//   node access.mjs SITE OUT axe
//       axe-core finds no violation of any impact in five states: loaded
//       (waiting for the player), playing, paused, the panel open, ended.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { setTimeout as sleep } from 'node:timers/promises';
import { openGame, runScenario, Skip, startGame, waitFor } from './browser.mjs';

const [site, out, mode] = process.argv.slice(2);
const modes = ['tree', 'news', 'buttons', 'focus', 'dialog', 'axe'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: access.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}

async function tree(page, server) {
  if (page.engine !== 'chromium') throw new Skip(`the accessibility tree is read through Chromium's DevTools protocol; ${page.engine} has none`);
  await openGame(page, server.url, 2);
  await page.cdp('Accessibility.enable');
  const { nodes } = await page.cdp('Accessibility.getFullAXTree');
  const value = (node, key) => node[key] && node[key].value;
  const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value?.value;
  const shown = nodes.filter((n) => !n.ignored);
  const heading = shown.find((n) => value(n, 'role') === 'heading' && value(n, 'name') === 'Saucers');
  if (!heading || property(heading, 'level') !== 1) throw new Error('no heading "Saucers" of level 1');
  const field = shown.find((n) => /field/.test(value(n, 'name') || '') && property(n, 'focusable'));
  if (!field) throw new Error(`no focusable node named for the field: ${shown.map((n) => `${value(n, 'role')} "${value(n, 'name')}"`).join(', ')}`);
  const description = value(field, 'description') || '';
  for (const key of ['Space', 'arrows', 'Escape']) if (!description.includes(key)) throw new Error(`the field's description lacks ${key}: "${description}"`);
  // One main landmark around the game; the score on the field is the live
  // region's to say, not read a second time as a bare number.
  if (!shown.some((n) => value(n, 'role') === 'main')) throw new Error('no main landmark');
  const hud = await page.evaluate("document.getElementById('hud').textContent");
  const bare = shown.filter((n) => value(n, 'role') === 'StaticText' && value(n, 'name') === hud);
  if (bare.length > 0) throw new Error(`the score "${hud}" is read as a bare text of its own`);
  for (const words of ['p pauses', 'm turns the sound', 'Controls']) {
    if (!description.includes(words)) throw new Error(`the field's description lacks "${words}": "${description}"`);
  }
  // Each button of its own name: the panel's by their action, the Sound
  // button the same whether pressed or not.
  await page.evaluate("document.getElementById('controls-open').click()");
  const named = async () => (await page.cdp('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored && value(n, 'role') === 'button')
    .map((n) => ({ name: value(n, 'name'), pressed: property(n, 'pressed') }));
  const changes = (await named()).filter((b) => /^Change/.test(b.name)).map((b) => b.name);
  const wanted = ['move left', 'move right', 'barrel left', 'barrel right', 'fire', 'pause', 'sound off and on'].map((a) => `Change ${a}`);
  if (changes.join('|') !== wanted.join('|')) throw new Error(`the panel's buttons are named ${JSON.stringify(changes)}`);
  await page.evaluate("document.getElementById('controls-close').click()");
  const sound = async () => (await named()).find((b) => /^Sound/.test(b.name));
  const before = await sound();
  await page.evaluate("document.getElementById('sound-toggle').click()");
  await waitFor('the sound muted', () => page.evaluate('Module.notes.muted'));
  const after = await sound();
  if (before.name !== 'Sound off' || after.name !== 'Sound off' || before.pressed !== 'false' || after.pressed !== 'true') {
    throw new Error(`the Sound button reads ${JSON.stringify(before)}, then muted ${JSON.stringify(after)}`);
  }
  const live = shown.filter((n) => property(n, 'live') === 'polite');
  const ids = await page.evaluate("[...document.querySelectorAll('[aria-live=polite]')].map((e) => e.id)");
  if (!ids.includes('score-news') || !ids.includes('end-news') || live.length < 2) {
    throw new Error(`polite live regions: ${live.length} in the tree, ${ids.join(', ')} in the page`);
  }
  console.log(`tree: heading "Saucers" (level 1) in a main landmark; ${value(field, 'role')} "${value(field, 'name')}", described "${description}"; ` +
    `${live.length} polite live regions (${ids.join(', ')}); the score not read twice; buttons ${changes.join(', ')}; ` +
    `"${after.name}" pressed ${before.pressed}, then ${after.pressed}`);
}

// Before the page's scripts: every change of the live regions' words, with
// its time.
function newsWatch() {
  window.news = [];
  document.addEventListener('DOMContentLoaded', () => {
    for (const id of ['score-news', 'end-news']) {
      const region = document.getElementById(id);
      new MutationObserver(() => news.push({ id, text: region.textContent, at: performance.now() }))
        .observe(region, { childList: true, characterData: true, subtree: true });
    }
  });
}

async function news(page, server) {
  await page.addInitScript(`(${newsWatch})()`);
  await openGame(page, server.url, 2);
  const score = () => page.evaluate("Number(document.getElementById('hud').textContent)");
  // Shots straight up from the start hit the fleet's lowest row; several
  // fired in a burst land close together.
  for (let volley = 0; volley < 20 && (await score()) < 3; ++volley) {
    await page.keys('space', 'space', 'space', 'd');
    await sleep(700);
  }
  const hits = await score();
  if (!(hits > 0)) throw new Error('no saucer was hit');
  await sleep(1500);
  const settled = await score();
  await waitFor(`the score ${settled} announced`, async () => {
    const said = await page.evaluate("document.getElementById('score-news').textContent");
    return said === `Score ${settled}` || (await score()) !== settled;
  }, 5);
  const told = (await page.evaluate('news')).filter((n) => n.id === 'score-news');
  for (let i = 1; i < told.length; ++i) {
    const gap = told[i].at - told[i - 1].at;
    if (gap < 990) throw new Error(`two scores announced ${gap.toFixed(0)} ms apart: ${told[i - 1].text}, ${told[i].text}`);
  }
  if (told.length === 0 || told.some((n) => !/^Score [1-9][0-9]*$/.test(n.text))) throw new Error(`the score's words: ${JSON.stringify(told)}`);
  console.log(`news: ${told.length} announcements for ${settled} hits: ${told.map((n) => n.text).join(', ')}`);
  await page.key('Escape');
  const ended = await waitFor('the end announced', () => page.evaluate("document.getElementById('end-news').textContent"));
  if (!/ended/.test(ended) || !/New game/.test(ended)) throw new Error(`the end's words: ${ended}`);
  console.log(`news: after Escape, "${ended}"`);
}

const controls = [
  ['Move left', 'a'], ['Move right', 'd'], ['Barrel left', 'special 100'], ['Barrel right', 'special 102'], ['Fire', ' '],
];
const keysGiven = (page) => page.evaluate('({ ...(Module.keys || {}) })');
const difference = (before, after) => Object.fromEntries(Object.keys(after).filter((k) => after[k] !== (before[k] || 0))
  .map((k) => [k, after[k] - (before[k] || 0)]));

// Shows the on-screen buttons as a touch screen does: Chromium's emulated
// phone has one; elsewhere, as on the page's first touch.
async function withButtons(page, server) {
  if (page.engine === 'chromium') {
    await page.setViewport({ width: 844, height: 390, ratio: 2, mobile: true, touch: true });
    await openGame(page, server.url, 2);
  } else {
    await openGame(page, server.url, 2);
    await page.evaluate("document.body.classList.add('touch')");
  }
}

async function buttons(page, server) {
  await withButtons(page, server);
  const selector = (label) => `button[aria-label="${label}"]`;
  const once = async (what, key, act) => {
    const before = await keysGiven(page);
    await act();
    await sleep(300);
    const given = difference(before, await keysGiven(page));
    const want = key === null ? {} : { [key]: 1 };
    if (JSON.stringify(given) !== JSON.stringify(want)) throw new Error(`${what}: ${JSON.stringify(given)}, not ${JSON.stringify(want)}`);
  };
  for (const [label, key] of controls) {
    await once(`a click on ${label}`, key, () => page.evaluate(`document.querySelector('${selector(label)}').click()`));
    for (const name of ['Enter', 'space']) {
      await page.evaluate(`document.querySelector('${selector(label)}').focus()`);
      await once(`${name} on ${label}`, keysActivate(page) ? key : null, () => page.key(name));
    }
    if (page.engine === 'chromium') {
      const at = await page.centreOf(selector(label));
      await once(`a tap on ${label}`, key, async () => (await page.touchStart(at.x, at.y)).end());
    }
  }
  console.log(`buttons: each of ${controls.map((c) => c[0]).join(', ')} acts once on a click, ` +
    `${keysActivate(page) ? 'on Enter and on Space' : 'and Enter and Space on it give the game nothing'}` +
    `${page.engine === 'chromium' ? ', and on a tap' : ''}, the game taking no key of its own`);
  if (!keysActivate(page)) throw new Skip('all the above checked, but not Enter and Space clicking a button: Firefox\'s automation sends keys that activate none');
}

// Firefox's automation sends keys whose Enter and Space click no button
// here, also on the page before it kept those keys from the game.
const keysActivate = (page) => page.engine !== 'firefox';

async function focus(page, server) {
  await withButtons(page, server);
  const fullscreen = await page.evaluate("!document.getElementById('fullscreen').hidden");
  const wanted = ['canvas', ...(fullscreen ? ['Fullscreen'] : []), ...controls.map((c) => c[0])];
  const ringed = new Set();
  for (let i = 0; i < 20 && ringed.size < wanted.length; ++i) {
    await page.key('Tab');
    const now = await page.evaluate(`(() => { const e = document.activeElement; const s = getComputedStyle(e);
      return { name: e.tagName === 'CANVAS' ? 'canvas' : e.getAttribute('aria-label'), style: s.outlineStyle, width: parseFloat(s.outlineWidth),
        visible: e.matches(':focus-visible') }; })()`);
    if (!wanted.includes(now.name)) continue;
    if (!ringsShown(page)) {
      ringed.add(now.name);
      continue;
    }
    if (now.style === 'none' || now.width < 2 || !now.visible) throw new Error(`${now.name} has focus with no ring: ${JSON.stringify(now)}`);
    ringed.add(now.name);
  }
  const missed = wanted.filter((name) => !ringed.has(name));
  if (missed.length > 0) throw new Error(`Tab never reached ${missed.join(', ')}`);
  console.log(`focus: Tab reaches ${wanted.join(', ')}${ringsShown(page) ? ', each with a ring' : ''}`);
  if (!ringsShown(page)) {
    throw new Skip("Tab's order checked, but not the ring: Firefox's window never has the system's focus in a bare Xvfb, and an unfocused document matches no :focus");
  }
}

const ringsShown = (page) => page.engine !== 'firefox';

// Where the focus is: inside the panel, or what it is outside.
const focusInPanel = (page) => page.evaluate(`(() => { const e = document.activeElement;
  return e.closest('#controls-panel') ? 'panel' : (e.id || e.getAttribute('aria-label') || e.tagName); })()`);

async function dialog(page, server) {
  await openGame(page, server.url, 2);
  // Opened from the keyboard (Firefox's automation presses no button with
  // a key here: a click with no pointer, as a screen reader's).
  if (page.engine === 'firefox') {
    await page.evaluate("document.getElementById('controls-open').focus(); document.getElementById('controls-open').click()");
  } else {
    await page.evaluate("document.getElementById('controls-open').focus()");
    await page.key('Enter');
  }
  await waitFor('the Controls panel', () => page.evaluate("!document.getElementById('controls-panel').hidden"));
  const visited = new Set();
  for (const shift of [false, true]) {
    for (let i = 0; i < 20; ++i) {
      await page.key('Tab', { shift });
      const where = await focusInPanel(page);
      if (where !== 'panel') throw new Error(`${shift ? 'Shift+' : ''}Tab ${i + 1} left the panel for ${where}`);
      visited.add(await page.evaluate('document.activeElement.id || document.activeElement.textContent'));
    }
  }
  const inert = await page.evaluate(`['.screen', '.bar', '.touch-controls', '.notes'].filter((s) => !document.querySelector(s).inert)`);
  if (inert.length > 0) throw new Error(`with the panel open, ${inert.join(', ')} can still be reached`);
  await page.key('Escape');
  await waitFor('the panel closed', () => page.evaluate("document.getElementById('controls-panel').hidden"));
  const back = await focusInPanel(page);
  if (back !== 'controls-open') throw new Error(`after Escape the focus is on ${back}, not the Controls button`);
  const stillInert = await page.evaluate("[...document.querySelectorAll('[inert]')].length");
  if (stillInert !== 0) throw new Error(`${stillInert} parts of the page still inert after the panel closed`);
  console.log(`dialog: 20 Tabs and 20 Shift+Tabs stayed in the panel (${visited.size} controls); Escape closed it, the focus back on Controls`);
}

// axe-core's rules over the page as it is now: the violations, by rule,
// with their impact and how many nodes.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
async function axeViolations(page) {
  if (!(await page.evaluate('typeof axe !== "undefined"'))) await page.evaluate(axeSource);
  return page.evaluate(`axe.run(document, { resultTypes: ['violations'] }).then((r) =>
    r.violations.map((v) => v.id + ' (' + v.impact + ', ' + v.nodes.length + ': ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join('; ') + ')'))`);
}

async function axeStates(page, server) {
  const states = [
    ['loaded, waiting for the player', async () => openGame(page, server.url, 1, null, { start: false })],
    ['playing', async () => startGame(page)],
    ['paused', async () => {
      await page.key('p');
      await waitFor('the pause', () => page.evaluate('Module.notes.paused'));
    }],
    ['with the Controls panel open', async () => {
      await page.evaluate("document.getElementById('controls-open').click()");
      await waitFor('the panel', () => page.evaluate("!document.getElementById('controls-panel').hidden"));
    }],
    ['ended', async () => {
      await page.evaluate("document.getElementById('controls-close').click()");
      await page.key('Escape');
      await waitFor('the end', () => page.evaluate("document.body.classList.contains('game-ended')"));
    }],
  ];
  const found = [];
  for (const [state, reach] of states) {
    await reach();
    await sleep(300);
    const violations = await axeViolations(page);
    if (violations.length > 0) found.push(`${state}: ${violations.join(', ')}`);
    else console.log(`axe: no violation ${state}`);
  }
  if (found.length > 0) throw new Error(`axe-core: ${found.join('; ')}`);
}

await runScenario(site, { width: 1280, height: 900 }, { tree, news, buttons, focus, dialog, axe: axeStates }[mode]);
