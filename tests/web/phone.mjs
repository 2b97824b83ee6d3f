// The page on phones and tablets (SAUCERS_BROWSER: chromium, firefox or
// webkit). Chromium plays a phone: its device emulation with the screen's
// safe-area insets, touch and an iPhone's user agent. Exits with 77 where
// the engine's automation cannot play the scenario, saying why.
//
//   node phone.mjs SITE OUT layout
//       every on-screen button thumb-sized, inside the viewport and all
//       four insets, off the field and off each other, and the field inside
//       the insets, at 320x568, 390x844, 844x390 and 568x320, also when the
//       page is resized mid-game; phone-W-H.png of each, the insets drawn.
//   node phone.mjs SITE OUT gestures
//       a pinch, a swipe, a double tap and a long press on the side column,
//       the field, the buttons and the words, upright and on its side: the
//       page neither scrolls nor zooms, the field stays where it is, and no
//       text is selected; but a pinch on the words zooms, for a reader who
//       needs them larger.
//   node phone.mjs SITE OUT score-size
//       the score never smaller than the page's words: at 390 CSS px wide
//       (450 in WebKitGTK, its narrowest window) and at 200 % zoom (half the
//       CSS width at twice the pixel ratio) it is at least their 16 px, and
//       larger on screen than at 100 %; at 1280 wide as large beside the
//       scene as the desktop's line, 24 px.
//   node phone.mjs SITE OUT fullscreen-words
//       with no fullscreen API the button and the words about it are gone,
//       and an iPhone is told that Add to Home Screen plays full screen;
//       with only the webkit-prefixed API the button is there and works.
//   node phone.mjs SITE OUT covered
//       at 320x568 and 390x844, and on a desktop's 1280x900: nothing of the
//       page's own (its buttons, the notes over the field) lies over a
//       saucer or the cannon, neither at the start (the note that waits for
//       the player, Paused and the sound's note) nor in ten shots over 15 s of
//       play; covered-*.png of the first pictures.
//   node phone.mjs SITE OUT targets
//       every button and choice a player can touch at least 44x44 CSS px
//       at 320x568, 390x844, 844x390 and 568x320, also those of the open
//       Controls panel and of the page once the game has ended.
//   node phone.mjs SITE OUT panel-touch
//       on its side (844x390) the Controls button in view, the panel opened
//       by a tap, inside the screen, scrolled by a swipe where it is taller,
//       and closed by a tap on Close.
//   node phone.mjs SITE OUT home-screen
//       the home-screen tags and an opaque apple-touch-icon; the install
//       words shown in a browser and dropped in display-mode standalone or
//       fullscreen or where navigator.standalone says so.
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { launch, openGame, runScenario, Skip, waitFor } from './browser.mjs';
import { becomePhone, iPhone, phones, shotWithInsets } from './phones.mjs';
import { covered } from './pictures.mjs';

const [site, out, mode] = process.argv.slice(2);
const modes = ['layout', 'gestures', 'score-size', 'fullscreen-words', 'home-screen', 'covered', 'targets', 'panel-touch'];
if (!site || !out || !modes.includes(mode)) {
  console.error(`usage: phone.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}

function chromiumOnly(page, what) {
  if (page.engine !== 'chromium') {
    throw new Skip(`${what} needs Chromium's device emulation (safe-area insets, a phone's touch screen); ${page.engine}'s automation has none`);
  }
}

// What is wrong with the page's layout on `phone`; empty when right.
async function misfits(page, phone) {
  const boxes = await page.evaluate(`(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, shown: r.width > 0 }; };
    return {
      touch: document.body.classList.contains('touch'),
      canvas: box(Module.canvas),
      buttons: [...document.querySelectorAll('.touch-controls button, #fullscreen')].map((b) => ({ name: b.getAttribute('aria-label'), ...box(b) })),
      viewport: [innerWidth, innerHeight], scrollWidth: document.documentElement.scrollWidth };
  })()`);
  const { insets } = phone;
  const safe = { left: insets.left, top: insets.top, right: phone.width - insets.right, bottom: phone.height - insets.bottom };
  const inside = (b) => b.left >= safe.left - 0.5 && b.top >= safe.top - 0.5 && b.right <= safe.right + 0.5 && b.bottom <= safe.bottom + 0.5;
  const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  const where = (b) => `${b.left.toFixed(0)}-${b.right.toFixed(0)} x ${b.top.toFixed(0)}-${b.bottom.toFixed(0)}`;
  const wrong = [];
  if (!boxes.touch) wrong.push('no touch controls');
  if (boxes.viewport.join('x') !== `${phone.width}x${phone.height}`) wrong.push(`a viewport of ${boxes.viewport.join('x')}`);
  if (boxes.scrollWidth > phone.width) wrong.push(`the page ${boxes.scrollWidth} px wide`);
  if (!inside(boxes.canvas)) wrong.push(`the field at ${where(boxes.canvas)}, outside the safe area`);
  const touchButtons = boxes.buttons.filter((b) => b.name !== 'Fullscreen' && b.name !== 'Exit fullscreen');
  for (const b of boxes.buttons) {
    if (!b.shown) {
      wrong.push(`${b.name} not shown`);
      continue;
    }
    const size = Math.min(b.right - b.left, b.bottom - b.top);
    if (touchButtons.includes(b) && size < 44) wrong.push(`${b.name} only ${size.toFixed(0)} px`);
    if (!inside(b)) wrong.push(`${b.name} at ${where(b)}, outside the safe area ${where(safe)}`);
    if (touchButtons.includes(b) && overlap(b, boxes.canvas)) wrong.push(`${b.name} on the field`);
    for (const other of touchButtons) if (other !== b && overlap(b, other)) wrong.push(`${b.name} over ${other.name}`);
  }
  return { wrong, boxes };
}

async function layout(page, server) {
  chromiumOnly(page, 'the layout inside the insets');
  const check = async (phone, how) => {
    const { wrong } = await waitFor(`the layout at ${phone.width}x${phone.height}`, async () => {
      const seen = await misfits(page, phone);
      return seen.wrong.length === 0 ? seen : null;
    }, 5).catch(async () => misfits(page, phone));
    if (wrong.length > 0) throw new Error(`${phone.width}x${phone.height} ${how}: ${wrong.join('; ')}`);
    console.log(`${phone.width}x${phone.height} ${how}: every button thumb-sized and inside the insets ${JSON.stringify(phone.insets)}, off the field`);
  };
  for (const phone of phones) {
    await becomePhone(page, phone);
    await openGame(page, server.url, 2);
    await check(phone, 'as loaded');
    await shotWithInsets(page, phone, join(out, `phone-${phone.width}-${phone.height}.png`));
  }
  // Mid-game: from one phone to the next, turned and resized.
  for (const phone of [phones[0], phones[2], phones[3], phones[1]]) {
    await becomePhone(page, phone);
    await sleep(300);
    await check(phone, 'resized mid-game');
  }
}

// Touches through the DevTools protocol, as a phone's screen gives them.
const touches = (page) => {
  const send = (type, points) => page.cdp('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    async pinch(x, y) {
      await send('touchStart', [{ x, y: y - 10, id: 1 }]);
      await send('touchStart', [{ x, y: y - 10, id: 1 }, { x, y: y + 10, id: 2 }]);
      for (let i = 1; i <= 20; ++i) {
        await send('touchMove', [{ x, y: y - 10 - 4 * i, id: 1 }, { x, y: y + 10 + 4 * i, id: 2 }]);
        await sleep(30);
      }
      await send('touchEnd', []);
    },
    async swipe(x, y) {
      await send('touchStart', [{ x, y, id: 1 }]);
      for (let i = 1; i <= 10; ++i) {
        await send('touchMove', [{ x, y: y - 12 * i, id: 1 }]);
        await sleep(16);
      }
      await send('touchEnd', []);
    },
    async doubleTap(x, y) {
      for (let i = 0; i < 2; ++i) {
        await send('touchStart', [{ x, y, id: 1 }]);
        await sleep(30);
        await send('touchEnd', []);
        await sleep(60);
      }
    },
    async longPress(x, y) {
      await send('touchStart', [{ x, y, id: 1 }]);
      await sleep(1200);
      await send('touchEnd', []);
    },
  };
};

async function gestures(page, server) {
  chromiumOnly(page, 'gestures on a phone');
  const state = () => page.evaluate(`(() => { const r = Module.canvas.getBoundingClientRect();
    return { scroll: scrollY, scale: visualViewport.scale, field: [r.left, r.top, r.width, r.height].map(Math.round).join(','),
      selected: String(getSelection()), menus: window.menusShown }; })()`);
  const watchMenus = "window.menusShown = 0; addEventListener('contextmenu', (e) => setTimeout(() => { if (!e.defaultPrevented) menusShown += 1; }), true)";
  for (const phone of [phones[2], phones[1]]) {
    await becomePhone(page, phone);
    await openGame(page, server.url, 2);
    await page.evaluate(watchMenus);
    const targets = await page.evaluate(`(() => {
      const centre = (s) => { const r = document.querySelector(s).getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; };
      const canvas = Module.canvas.getBoundingClientRect();
      const words = document.querySelector('.for-touch td:last-child').getBoundingClientRect();
      const left = document.querySelector('.cluster.left').getBoundingClientRect();
      const wide = innerWidth > innerHeight;
      return {
        // On its side, the black column above the left buttons; upright, the strip between the two clusters.
        'side column': wide ? { x: (canvas.left + ${phone.insets.left}) / 2, y: canvas.top + 60 } : { x: innerWidth / 2, y: left.top + left.height / 2 },
        field: { x: canvas.left + canvas.width * 0.3, y: canvas.top + canvas.height * 0.4 },
        'Move left': centre('button[aria-label="Move left"]'),
        Fire: centre('button[aria-label="Fire"]'),
        words: words.height > 0 && words.bottom < innerHeight ? { x: words.left + 20, y: words.top + words.height / 2 } : null,
      };
    })()`);
    const start = await state();
    const touch = touches(page);
    for (const [target, at] of Object.entries(targets)) {
      // On its side the words are below the stage, where no finger reaches during play.
      if (!at) continue;
      for (const gesture of ['swipe', 'doubleTap', 'longPress', 'pinch']) {
        await touch[gesture](at.x, at.y);
        await sleep(400);
        const now = await state();
        if (target === 'words' && gesture === 'pinch') {
          if (!(now.scale > 1.2)) throw new Error(`${phone.width}x${phone.height}: a pinch on the words zoomed to ${now.scale}`);
          await page.cdp('Emulation.resetPageScaleFactor');
          continue;
        }
        if (now.scroll !== 0 || now.scale !== 1 || now.field !== start.field || now.selected !== '' || now.menus !== 0) {
          throw new Error(`${phone.width}x${phone.height}: a ${gesture} on the ${target} left the page at ${JSON.stringify(now)} (from ${JSON.stringify(start)})`);
        }
      }
    }
    console.log(`${phone.width}x${phone.height}: pinch, swipe, double tap and long press on ${Object.keys(targets).filter((t) => targets[t]).join(', ')}: ` +
      `the page held still${targets.words ? ', but for a pinch on the words, which zoomed' : ''}`);
  }
}

// The score's font size and the height of its line of text, and the
// page's own words', in CSS pixels; the score's height in screen pixels.
const scoreSizes = (page) => page.evaluate(`(() => {
  const hud = document.getElementById('hud');
  const range = document.createRange();
  range.selectNodeContents(hud);
  const score = range.getBoundingClientRect().height;
  const words = document.querySelector('#pad-line');
  return { font: parseFloat(getComputedStyle(hud).fontSize), height: score, text: hud.textContent,
    wordsFont: parseFloat(getComputedStyle(words).fontSize), screenHeight: score * devicePixelRatio, width: innerWidth };
})()`);

async function scoreSize(page, server) {
  const narrow = page.engine === 'webkit' ? 450 : 390;
  const report = (what, s) => console.log(`${what}: the score "${s.text}" at ${s.font.toFixed(1)} px, ${s.height.toFixed(1)} CSS px high ` +
    `(${s.screenHeight.toFixed(1)} on screen); the words at ${s.wordsFont} px`);
  await page.setViewport({ width: 1280, height: 900 });
  await openGame(page, server.url, 2);
  const wide = await waitFor('the page 1280 wide', async () => { const s = await scoreSizes(page); return s.width === 1280 ? s : null; });
  report('1280 wide', wide);
  if (Math.abs(wide.font - 24) > 0.1) throw new Error(`at 1280 CSS px the score is ${wide.font} px, not the desktop's 24 beside the scene`);
  await page.setViewport({ width: narrow, height: 844, ratio: page.engine === 'chromium' ? 3 : 1, mobile: true });
  const small = await waitFor(`the page ${narrow} wide`, async () => { const s = await scoreSizes(page); return s.width === narrow ? s : null; });
  await sleep(200);
  const smallNow = await scoreSizes(page);
  report(`${narrow} wide`, smallNow);
  if (smallNow.font < smallNow.wordsFont || smallNow.height < small.wordsFont) {
    throw new Error(`at ${narrow} CSS px the score is ${smallNow.font} px (${smallNow.height} high), smaller than the words' ${smallNow.wordsFont}`);
  }
  // Zoom at 200 % halves the CSS viewport and doubles the pixel ratio:
  // Chromium's emulation does so in the page; Firefox and WebKitGTK take
  // their ratio when they start, so another browser shows it.
  let zoomedPage = page;
  if (page.engine === 'chromium') {
    await page.setViewport({ width: 640, height: 450, ratio: 2 });
  } else {
    zoomedPage = await launch(page.engine, { width: 640, height: 450, ratio: 2 }, server);
  }
  try {
    if (zoomedPage !== page) await openGame(zoomedPage, server.url, 2);
    const zoomed = await waitFor('the page zoomed', async () => { const s = await scoreSizes(zoomedPage); return s.width === 640 ? s : null; });
    await sleep(200);
    const zoomedNow = await scoreSizes(zoomedPage);
    report('1280 wide at 200 %', zoomedNow);
    if (zoomedNow.font < zoomed.wordsFont || zoomedNow.screenHeight < wide.screenHeight * 1.2) {
      throw new Error(`at 200 % zoom the score is ${zoomedNow.font} px, ${zoomedNow.screenHeight} screen pixels high (${wide.screenHeight} at 100 %)`);
    }
  } finally {
    if (zoomedPage !== page) {
      await zoomedPage.close();
      page.console.push(...zoomedPage.console);
    }
  }
}

// Before the page's scripts: the fullscreen API as `api` says (none, only
// the webkit-prefixed one), and an iPhone's user agent when `iPhone`.
function fullscreenFixture(api, phone) {
  const gone = (target, name, value) => Object.defineProperty(target, name, { configurable: true, get: () => value });
  if (api === 'none' || api === 'prefixed') {
    gone(Document.prototype, 'fullscreenEnabled', false);
    Element.prototype.requestFullscreen = undefined;
  }
  if (api === 'none') {
    gone(Document.prototype, 'webkitFullscreenEnabled', false);
    Element.prototype.webkitRequestFullscreen = undefined;
  }
  if (phone) gone(Navigator.prototype, 'userAgent', phone);
}

const fullscreenLook = (page) => page.evaluate(`(() => {
  const shown = (e) => !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  return { button: shown(document.getElementById('fullscreen')),
    words: [...document.querySelectorAll('.notes tr, .notes p')].filter(shown).map((e) => e.textContent.replace(/\\s+/g, ' ').trim()).join(' | ') };
})()`);

async function fullscreenWords(page, server) {
  const cases = [
    ['no fullscreen API', 'none', null, { button: false, fullscreenWords: false, homeScreen: false }],
    ['an iPhone', 'none', iPhone, { button: false, fullscreenWords: false, homeScreen: true }],
    ['only the prefixed API', 'prefixed', null, { button: true, fullscreenWords: true, homeScreen: false }],
  ];
  let fixture = null;
  await page.setViewport({ width: 1280, height: 900 });
  for (const [what, api, agent, want] of cases) {
    if (api === 'prefixed' && page.engine === 'firefox') {
      console.log(`${what}: not in Firefox, which has no webkit-prefixed API`);
      continue;
    }
    if (fixture !== null) await page.removeInitScript(fixture);
    fixture = await page.addInitScript(`(${fullscreenFixture})(${JSON.stringify(api)}, ${JSON.stringify(agent)})`);
    await openGame(page, server.url, 2);
    // The touch table holds the line about the button.
    await page.evaluate("document.body.classList.add('touch')");
    const look = await fullscreenLook(page);
    const seen = { button: look.button, fullscreenWords: /fullscreen, and back/.test(look.words), homeScreen: /Home Screen: tap the Share/.test(look.words) };
    if (JSON.stringify(seen) !== JSON.stringify(want)) throw new Error(`${what}: ${JSON.stringify(seen)}, not ${JSON.stringify(want)}; the words: ${look.words}`);
    await page.evaluate("document.body.classList.remove('touch')");
    console.log(`${what}: the button ${seen.button ? 'shown' : 'hidden'}, the words about it ${seen.fullscreenWords ? 'shown' : 'gone'}` +
      `${seen.homeScreen ? ', Add to Home Screen offered' : ''}`);
  }
  if (page.engine === 'firefox') return;
  // Only the prefixed API: the button takes the stage full screen through it.
  const click = async () => {
    const at = await page.centreOf('#fullscreen');
    await page.click(at.x, at.y);
  };
  const state = () => page.evaluate(`({ full: !!document.webkitFullscreenElement, marked: document.body.classList.contains('fullscreen'),
    canvas: Module.canvas.clientHeight, window: innerHeight, label: document.getElementById('fullscreen').getAttribute('aria-label') })`);
  await click();
  const full = await waitFor('fullscreen through the prefixed API', async () => { const s = await state(); return s.full && s.marked && s.canvas === s.window ? s : null; });
  if (full.label !== 'Exit fullscreen') throw new Error(`in fullscreen the button reads ${full.label}`);
  await click();
  await waitFor('the page back from fullscreen', async () => { const s = await state(); return !s.full && !s.marked && s.label === 'Fullscreen'; });
  console.log(`only the prefixed API: the button took the canvas to ${full.canvas} px, the whole window, and back`);
}

// The apple-touch-icon drawn on a canvas: the least alpha of its pixels.
const iconAlpha = `(async () => {
  const link = document.querySelector('link[rel="apple-touch-icon"]');
  const image = new Image();
  image.src = link.href;
  await image.decode();
  const c = document.createElement('canvas');
  c.width = image.naturalWidth;
  c.height = image.naturalHeight;
  const g = c.getContext('2d');
  g.drawImage(image, 0, 0);
  const data = g.getImageData(0, 0, c.width, c.height).data;
  let least = 255;
  for (let i = 3; i < data.length; i += 4) least = Math.min(least, data[i]);
  return { least, size: c.width };
})()`;

async function homeScreen(page, server) {
  await openGame(page, server.url, 2);
  const tags = await page.evaluate(`(() => {
    const meta = (n) => { const m = document.querySelector('meta[name="' + n + '"]'); return m ? m.content : null; };
    return { capable: meta('apple-mobile-web-app-capable'), mobile: meta('mobile-web-app-capable'),
      bar: meta('apple-mobile-web-app-status-bar-style'), title: meta('apple-mobile-web-app-title'),
      viewport: meta('viewport') };
  })()`);
  if (tags.capable !== 'yes' || tags.mobile !== 'yes' || !['black', 'black-translucent'].includes(tags.bar) || tags.title !== 'Saucers' ||
      !/viewport-fit=cover/.test(tags.viewport)) {
    throw new Error(`the home-screen tags: ${JSON.stringify(tags)}`);
  }
  const icon = await page.evaluate(iconAlpha);
  if (icon.least !== 255 || icon.size < 180) throw new Error(`the apple-touch-icon: ${icon.size} px, its least alpha ${icon.least}`);
  console.log(`the home-screen tags ${JSON.stringify(tags)}; an opaque apple-touch-icon of ${icon.size} px`);
  const hint = () => page.evaluate(`[...document.querySelectorAll('.install-hint')].filter((e) => e.getClientRects().length > 0).length`);
  if ((await hint()) !== 1) throw new Error(`in a browser tab ${await hint()} install hints are shown, not 1`);
  // Opened from its icon: navigator.standalone (iOS), or the display mode,
  // which no engine's automation emulates: matchMedia answers for it.
  const ways = [
    ['navigator.standalone', "Object.defineProperty(Navigator.prototype, 'standalone', { get: () => true })"],
    ...['standalone', 'fullscreen'].map((displayMode) => [`display-mode: ${displayMode}`, `(${displayModeFixture})(${JSON.stringify(displayMode)})`]),
  ];
  for (const [what, script] of ways) {
    const id = await page.addInitScript(script);
    await openGame(page, server.url, 2);
    const shown = await hint();
    if (shown !== 0) throw new Error(`installed (${what}), the page still shows ${shown} install hint`);
    await page.removeInitScript(id);
    console.log(`installed (${what}): no install hint`);
  }
}

// Before the page's scripts: the page shown in the display mode `mode`.
function displayModeFixture(mode) {
  const real = window.matchMedia.bind(window);
  window.matchMedia = (query) => {
    const asked = /display-mode:\s*([a-z-]+)/.exec(query);
    if (!asked) return real(query);
    return { matches: asked[1] === mode, media: query, onchange: null, addEventListener() {}, removeEventListener() {},
      addListener() {}, removeListener() {} };
  };
}

async function coveredScenario(page, server) {
  chromiumOnly(page, 'the layout on a phone');
  const screens = [phones[0], phones[1], { width: 1280, height: 900, ratio: 1, desktop: true }];
  for (const screen of screens) {
    const where = `${screen.width}x${screen.height}`;
    if (screen.desktop) {
      await page.cdp('Emulation.setTouchEmulationEnabled', { enabled: false });
      await page.cdp('Emulation.clearDeviceMetricsOverride');
      await page.setViewport({ width: screen.width, height: screen.height });
    } else {
      await becomePhone(page, screen);
    }
    const fail = (what, seen) => {
      if (seen.pixels > 0) throw new Error(`${where}, ${what}: ${seen.pixels} pixels of saucers or the cannon covered: ${JSON.stringify(seen.over)}`);
    };
    await openGame(page, server.url, 1, null, { start: false });
    await sleep(300);
    const waiting = await covered(page, join(out, `covered-${where}-waiting`));
    fail('waiting for the player', waiting);
    await page.keys('x', 'p', 'm');
    await waitFor('Paused and the sound\'s note', () => page.evaluate('Module.notes.centre === "Paused" && !!Module.notes.notice'));
    const paused = await covered(page, join(out, `covered-${where}-paused`));
    fail('paused at the start', paused);
    await page.key('p');
    const shots = [];
    for (let i = 0; i < 10; ++i) {
      await sleep(1500);
      const seen = await covered(page, join(out, `covered-${where}-${i}`));
      fail(`after ${1.5 * (i + 1)} s of play`, seen);
      shots.push(seen.boxes.length);
    }
    const steps = await page.evaluate('Module.steps');
    console.log(`${where}: nothing over a saucer or the cannon: waiting (${waiting.boxes.join(', ')}), paused (${paused.boxes.join(', ')}), ` +
      `and in 10 shots over 15 s of play, ${steps} steps (${shots.join(', ')} things over the field)`);
  }
}

// Every button, choice and link shown now smaller than a thumb: 44x44 CSS px.
const smallTargets = (page) => page.evaluate(`[...document.querySelectorAll('button, select, a[href], input')]
  .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' && !e.closest('[inert]'))
  .map((e) => { const r = e.getBoundingClientRect(); return { name: e.getAttribute('aria-label') || e.textContent.trim() || e.id, w: r.width, h: r.height }; })
  .filter((t) => t.w < 44 || t.h < 44)
  .map((t) => t.name + ' ' + t.w.toFixed(0) + 'x' + t.h.toFixed(0))`);

async function targets(page, server) {
  chromiumOnly(page, 'the layout on a phone');
  const tap = async (selector) => {
    const at = await page.centreOf(selector);
    await (await page.touchStart(at.x, at.y)).end();
  };
  for (const phone of phones) {
    const where = `${phone.width}x${phone.height}`;
    await becomePhone(page, phone);
    await openGame(page, server.url, 2);
    const expectLarge = async (when) => {
      const small = await smallTargets(page);
      if (small.length > 0) throw new Error(`${where}, ${when}: ${small.join(', ')}`);
    };
    await expectLarge('playing');
    await tap('#controls-bar');
    await waitFor('the Controls panel', () => page.evaluate("!document.getElementById('controls-panel').hidden"));
    await expectLarge('with the panel open');
    await page.evaluate("document.getElementById('controls-close').click()");
    await page.key('Escape');
    await waitFor('the end', () => page.evaluate("document.body.classList.contains('game-ended')"));
    await expectLarge('once the game has ended');
    console.log(`${where}: every target at least 44x44 CSS px, playing, with the panel open and once the game has ended`);
  }
}

async function panelTouch(page, server) {
  chromiumOnly(page, 'touch on a phone');
  const phone = phones[2];
  await becomePhone(page, phone);
  await openGame(page, server.url, 2);
  const inView = (selector) => page.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight; })()`);
  const opener = await page.evaluate("[...document.querySelectorAll('[data-opens=controls], #controls-open')].filter((b) => b.getClientRects().length > 0).map((b) => '#' + b.id)[0]");
  if (!opener || !(await inView(opener))) throw new Error(`at ${phone.width}x${phone.height} no Controls button is in view (${opener})`);
  const at = await page.centreOf(opener);
  await (await page.touchStart(at.x, at.y)).end();
  await waitFor('the Controls panel', () => page.evaluate("!document.getElementById('controls-panel').hidden"));
  if (!(await inView('#controls-panel'))) throw new Error('the open panel reaches past the screen');
  const panel = () => page.evaluate("(() => { const p = document.getElementById('controls-panel'); return { top: p.scrollTop, height: p.scrollHeight, shown: p.clientHeight }; })()");
  const before = await panel();
  if (before.height > before.shown + 1) {
    const box = await page.centreOf('#controls-panel');
    for (let i = 0; i < 6 && !(await inView('#controls-close')); ++i) {
      await touches(page).swipe(box.x, box.y + 60);
      await sleep(300);
    }
    const after = await panel();
    if (after.top <= before.top) throw new Error(`a swipe on the panel did not scroll it: ${JSON.stringify({ before, after })}`);
    if ((await page.evaluate('scrollY')) !== 0) throw new Error('a swipe on the panel scrolled the page');
  }
  if (!(await inView('#controls-close'))) throw new Error('the panel\'s Close button is not in view');
  await sleep(600);
  const close = await page.centreOf('#controls-close');
  await (await page.touchStart(close.x, close.y)).end();
  await waitFor('the panel closed by a tap', () => page.evaluate("document.getElementById('controls-panel').hidden"));
  console.log(`${phone.width}x${phone.height}: ${opener} in view, the panel opened by a tap, ${before.height} px tall in ${before.shown}` +
    `${before.height > before.shown + 1 ? ', scrolled by a swipe' : ''}, closed by a tap on Close`);
}

await runScenario(site, { width: 1280, height: 900 },
  { layout, gestures, 'score-size': scoreSize, 'fullscreen-words': fullscreenWords, 'home-screen': homeScreen,
    covered: coveredScenario, targets, 'panel-touch': panelTouch }[mode]);
