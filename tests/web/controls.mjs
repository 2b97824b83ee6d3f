// The player's own controls on the page, in the browser SAUCERS_BROWSER
// names. Exits 77 where the engine's automation cannot play the scenario.
//
//   node controls.mjs SITE OUT rebind
//       the Controls panel by keyboard alone: Change on Move left, then j;
//       j moves the cannon and a no longer does; a key another action has
//       is refused, naming both; after a reload j still moves; Reset keys
//       gives a back.
//   node controls.mjs SITE OUT pause
//       p holds the game (no step, no frame, "Paused" over the field) and
//       p again goes on at its pace, with no burst; the same with the Pause
//       button of the touch layout; a game key while paused does nothing;
//       while the Controls panel is open neither a click on the Pause
//       button nor a pad's Start lets the game go on.
//   node controls.mjs SITE OUT mute
//       m and the Sound button: no sound starts while muted, the field
//       says so for a second, and after a reload the page starts muted.
//   node controls.mjs SITE OUT speed
//       ?speed=50: 30 steps a second, said in the field's corner, for that
//       visit only; the panel's 75 % then gives 45, and stays chosen after
//       a reload.
//   node controls.mjs SITE OUT storage
//       a browser that refuses storage: the game plays with today's keys,
//       the page says nothing is kept, and a change still works for the visit.
//   node controls.mjs SITE OUT kept-large
//       120 KB kept under the settings' name: the page says they were too
//       large and reset, and plays with today's keys; 64 KiB of them, the
//       settings file's most, is read: its good line applies and the rest
//       is said to be left out, the first 20 lines by number.
//   node controls.mjs SITE OUT kept-bad
//       kept values the page cannot use (a JSON line, a lone surrogate,
//       speed = 60, a key already bound, a NUL, Tab): each is said under
//       the field, and the good ones, also those after the NUL, apply; Tab
//       still moves the focus; ?speed=60 is said under the field too.
//   node controls.mjs SITE OUT tabs
//       two tabs of the page: a key changed in one and the speed in the
//       other, each after the other tab opened; both are kept, and the
//       other tab plays with the new key at once.
//
// Fails on any console message or uncaught exception.
import { openGame, runScenario, Skip, waitFor } from './browser.mjs';
import { gamepadFixture } from './pads.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const [site, , mode] = process.argv.slice(2);
const modes = ['rebind', 'pause', 'mute', 'speed', 'storage', 'kept-large', 'kept-bad', 'tabs'];
if (!site || !modes.includes(mode)) {
  console.error(`usage: controls.mjs SITE OUT ${modes.join('|')}`);
  process.exit(2);
}

const counts = (page) => page.evaluate('({ frames: Module.frames || 0, steps: Module.steps || 0 })');
const keyCount = (page, name) => page.evaluate(`(Module.keys || {})[${JSON.stringify(name)}] || 0`);
const notes = (page) => page.evaluate('Module.notes || {}');

async function afterFrames(page, n) {
  const { frames } = await counts(page);
  await waitFor(`${n} more frames`, async () => (await counts(page)).frames >= frames + n);
}

// The key reaches the game as `gives` (a key's count in Module.keys) or,
// with `gives` null, reaches it as nothing at all.
async function expectKey(page, key, gives, what) {
  const before = await page.evaluate('JSON.stringify(Module.keys || {})');
  const given = gives === null ? 0 : await keyCount(page, gives);
  await page.key(key);
  await afterFrames(page, 2);
  if (gives === null) {
    const after = await page.evaluate('JSON.stringify(Module.keys || {})');
    if (after !== before) throw new Error(`${what}: ${key} reached the game (${before} became ${after})`);
  } else if ((await keyCount(page, gives)) !== given + 1) {
    throw new Error(`${what}: ${key} did not reach the game as ${JSON.stringify(gives)}`);
  }
}

const panelShown = (page) => page.evaluate("!document.getElementById('controls-panel').hidden");
const panelKeys = (page, action) =>
  page.evaluate(`document.querySelector('#controls-panel [data-action="${action}"] .keys').textContent`);
const message = (page) => page.evaluate("document.getElementById('controls-message').textContent");

// A button pressed by the keyboard: focused, then Enter. Firefox's automation
// here delivers the key but not a button's own answer to it (there is no
// window focus in a bare Xvfb), so there the button is clicked instead.
async function press(page, selector) {
  if (page.engine === 'firefox') {
    await page.evaluate(`document.querySelector(${JSON.stringify(selector)}).click()`);
    return;
  }
  await page.evaluate(`document.querySelector(${JSON.stringify(selector)}).focus()`);
  await page.key('Enter');
}

// By the Controls button under the field, or on a touch screen the bar's.
async function openPanel(page) {
  await press(page, (await page.evaluate("document.body.classList.contains('touch')")) ? '#controls-bar' : '#controls-open');
  await waitFor('the Controls panel', () => panelShown(page));
}

// Tab to the row's Change button from the panel's first (Firefox: the
// button itself), press it, then the key.
async function changeKey(page, action, key) {
  const change = `#controls-panel [data-action="${action}"] .change`;
  if (page.engine !== 'firefox') {
    await page.evaluate("document.querySelector('#controls-panel .change').focus()");
    for (let i = 0; i < action; ++i) await page.key('Tab');
    const focused = await page.evaluate("document.activeElement.closest('[data-action]')?.dataset.action");
    if (focused !== String(action)) throw new Error(`Tab reached the row of action ${focused}, not ${action}`);
  }
  await press(page, change);
  await waitFor('the panel to wait for a key', async () => /Press the key/.test(await message(page)));
  await page.key(key);
}

async function rebind(page, server) {
  await openGame(page, server.url, 2);
  await openPanel(page);
  const shown = await panelKeys(page, 0);
  if (shown !== 'a') throw new Error(`Move left shows "${shown}" before any change`);
  await changeKey(page, 0, 'j');
  if ((await panelKeys(page, 0)) !== 'j') throw new Error(`Move left shows "${await panelKeys(page, 0)}" after j`);
  // Fire cannot take Move left's key: both named, nothing changed.
  await changeKey(page, 4, 'j');
  const refused = await message(page);
  if (!/j/.test(refused) || !/left/.test(refused) || !/fire/.test(refused)) throw new Error(`the refusal says "${refused}"`);
  if ((await panelKeys(page, 4)) !== 'space') throw new Error(`Fire shows "${await panelKeys(page, 4)}" after a refusal`);
  // Keys the browser keeps: Tab would never move the focus again, F5 never
  // reload, Shift go with every shortcut.
  for (const [key, name, why] of [['Tab', 'Tab', /moves between the page's buttons/], ['Shift', 'Shift_L', /shortcuts/],
    ['F5', 'F5', /browser's own/]]) {
    await changeKey(page, 4, key);
    const said = await message(page);
    if (!said.startsWith(name) || !why.test(said) || !/fire/.test(said)) throw new Error(`binding ${key} to Fire: "${said}"`);
    if ((await panelKeys(page, 4)) !== 'space') throw new Error(`Fire shows "${await panelKeys(page, 4)}" after ${key} was refused`);
  }
  // While the panel is open its keys are its own: none reaches the game.
  const keysBefore = await page.evaluate('JSON.stringify(Module.keys || {})');
  await page.key('Escape');
  await waitFor('the panel to close on Escape', async () => !(await panelShown(page)));
  if ((await page.evaluate('JSON.stringify(Module.keys || {})')) !== keysBefore) throw new Error('the panel\'s keys reached the game');
  if (await page.evaluate("getComputedStyle(document.getElementById('ended')).display !== 'none'")) {
    throw new Error('Escape in the panel ended the game');
  }
  await expectKey(page, 'j', 'a', 'after the change');
  await expectKey(page, 'a', null, 'after the change');
  await expectKey(page, 'd', 'd', 'after the change');

  await openGame(page, server.url, 2);
  await expectKey(page, 'j', 'a', 'after a reload');
  await expectKey(page, 'a', null, 'after a reload');
  await openPanel(page);
  await page.evaluate("document.getElementById('controls-reset').click()");
  if ((await panelKeys(page, 0)) !== 'a') throw new Error(`Move left shows "${await panelKeys(page, 0)}" after Reset keys`);
  await page.evaluate("document.getElementById('controls-close').click()");
  await expectKey(page, 'a', 'a', 'after Reset keys');
  await expectKey(page, 'j', null, 'after Reset keys');
  console.log(`rebind: j for Move left, kept through a reload; the refusal: "${refused}"; Tab, Shift and F5 refused`);
}

// Nothing drawn and no step for a second while paused.
async function expectHeld(page, what) {
  await sleep(300);
  const before = await counts(page);
  await sleep(1000);
  const after = await counts(page);
  if (after.frames !== before.frames || after.steps !== before.steps) {
    throw new Error(`${what}: ${after.frames - before.frames} frames and ${after.steps - before.steps} steps while paused`);
  }
  const shown = await notes(page);
  if (shown.centre !== 'Paused' || !shown.paused) throw new Error(`${what}: the field says "${shown.centre}"`);
}

// The resume's key or click, then its pace: the first frame back takes one
// step, as a fresh start does, and after it the game keeps real time with
// nothing made up for the pause.
async function resumeAtPace(page, resume, what) {
  const held = await page.evaluate('(frameControl.log = [], Module.steps)');
  await resume();
  await sleep(1500);
  const log = await page.evaluate('(() => { const log = frameControl.log; frameControl.log = null; return log; })()');
  const back = log.findIndex((entry) => entry[1] > held);
  if (back < 0) throw new Error(`${what}: no step after the resume`);
  const first = log[back][1] - held;
  const frames = log.slice(back);
  const seconds = (frames[frames.length - 1][0] - frames[0][0]) / 1000;
  const steps = frames[frames.length - 1][1] - frames[0][1];
  console.log(`${what}: ${first} step in the first frame back, then ${steps} steps in ${seconds.toFixed(2)} s`);
  if (first !== 1) throw new Error(`${what}: ${first} steps in the first frame back`);
  if (steps > 60 * seconds + 5) throw new Error(`${what}: ${steps} steps in ${seconds.toFixed(2)} s, catching up`);
  if ((await notes(page)).centre) throw new Error(`${what}: "${(await notes(page)).centre}" still over the field`);
}

async function pause(page, server) {
  await page.addInitScript(`(${gamepadFixture})()`);
  await openGame(page, server.url, 2);
  await page.key('p');
  await expectHeld(page, 'p');
  await expectKey(page, 'd', null, 'paused').catch(async (error) => {
    // afterFrames waits for frames a paused page does not draw.
    if (!/more frames/.test(error.message)) throw error;
  });
  if ((await keyCount(page, 'd')) !== 0) throw new Error('d reached the game while paused');
  await resumeAtPace(page, () => page.key('p'), 'p again');
  // The touch layout's Pause button, shown as on a touch screen.
  await page.evaluate("document.body.classList.add('touch')");
  const at = await page.centreOf('#pause-toggle');
  await page.click(at.x, at.y);
  await expectHeld(page, 'the Pause button');
  // One name whatever the state, and pressed while paused.
  const button = await page.evaluate("(() => { const b = document.getElementById('pause-toggle'); return b.getAttribute('aria-label') + ', pressed ' + b.getAttribute('aria-pressed'); })()");
  if (button !== 'Pause, pressed true') throw new Error(`the paused game's button reads "${button}"`);
  await resumeAtPace(page, () => page.click(at.x, at.y), 'the Pause button again');
  await heldUnderPanel(page, at);
  console.log('pause: p and the Pause button hold the game and let it go on at its pace; the open panel holds it whatever is pressed');
}

// The panel holds the game, whatever is pressed meanwhile, until it closes.
async function heldUnderPanel(page, pauseButton) {
  await page.evaluate('plugPad()');
  await openPanel(page);
  await sleep(300);
  const before = await counts(page);
  await page.click(pauseButton.x, pauseButton.y);
  await page.evaluate('setButton(9, 1)');
  await sleep(300);
  await page.evaluate('setButton(9, 0)');
  await sleep(1000);
  const after = await counts(page);
  if (after.steps !== before.steps) {
    throw new Error(`with the panel open, the Pause button and a pad's Start let the game take ${after.steps - before.steps} steps`);
  }
  await page.evaluate("document.getElementById('controls-close').click()");
  await waitFor('the game to go on after the panel', async () => (await counts(page)).steps > after.steps + 10);
}

// Notes every sound the page's audio starts.
function audioWatch() {
  window.soundsStarted = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...times) {
    window.soundsStarted += 1;
    return start.apply(this, times);
  };
}

async function mute(page, server) {
  const started = () => page.evaluate('soundsStarted');
  await page.addInitScript(`(${audioWatch})()`);
  await openGame(page, server.url, 2);
  // The first key lets the audio start; space is then heard.
  await page.key('d');
  await afterFrames(page, 2);
  let before = await started();
  await page.key('space');
  await sleep(500);
  const audible = (await started()) > before;
  await page.key('m');
  await afterFrames(page, 2);
  let shown = await notes(page);
  if (shown.notice !== 'Sound off' || !shown.muted) throw new Error(`after m the field says "${shown.notice}"`);
  before = await started();
  await page.key('space');
  await sleep(500);
  if ((await started()) !== before) throw new Error(`${(await started()) - before} sounds started while muted`);
  await waitFor('the note to go', async () => !(await notes(page)).notice, 10);
  const button = await page.centreOf('#sound-toggle');
  await page.click(button.x, button.y);
  await afterFrames(page, 2);
  shown = await notes(page);
  if (shown.notice !== 'Sound on' || shown.muted) throw new Error(`after the Sound button the field says "${shown.notice}"`);
  before = await started();
  await page.key('space');
  await sleep(500);
  if (audible && (await started()) === before) throw new Error('no sound after the Sound button turned it on');
  await page.click(button.x, button.y);
  await afterFrames(page, 2);
  if (!(await notes(page)).muted) throw new Error('the Sound button did not mute');
  await openGame(page, server.url, 2);
  shown = await notes(page);
  if (!shown.muted) throw new Error('the page forgot it was muted');
  // One name whatever the state, and pressed while muted.
  const label = await page.evaluate("(() => { const b = document.getElementById('sound-toggle'); return b.getAttribute('aria-label') + ', pressed ' + b.getAttribute('aria-pressed'); })()");
  if (label !== 'Sound off, pressed true') throw new Error(`the muted page's Sound button reads "${label}"`);
  before = await started();
  await page.key('space');
  await sleep(500);
  if ((await started()) !== before) throw new Error('sounds started on a page reloaded muted');
  if (!audible) throw new Skip('muting checked, but this engine starts no sound here (no sound device), so unmuting was not heard');
  console.log('mute: m and the Sound button silence the game and bring it back; the page remembers');
}

// Steps and frames a second over `seconds`.
async function stepRate(page, seconds) {
  await sleep(500);
  const at = '({ steps: Module.steps, frames: Module.frames, at: performance.now() })';
  const before = await page.evaluate(at);
  await sleep(seconds * 1000);
  const after = await page.evaluate(at);
  const per = (n) => (n * 1000) / (after.at - before.at);
  return { steps: per(after.steps - before.steps), frames: per(after.frames - before.frames) };
}

// Never faster than its share of 60 steps a second; as fast where the page
// had frames enough (50 a second or more) for the game's full pace: a busy
// machine's slow frames hold any speed back.
function expectShare(rate, percent, what) {
  const share = (60 * percent) / 100;
  console.log(`speed: ${what}: ${rate.steps.toFixed(1)} steps a second at ${rate.frames.toFixed(1)} frames a second`);
  if (rate.steps > share * 1.05) throw new Error(`${what}: ${rate.steps.toFixed(1)} steps a second, more than ${share}`);
  if (rate.frames >= 50 && rate.steps < share * 0.9) {
    throw new Error(`${what}: ${rate.steps.toFixed(1)} steps a second at ${rate.frames.toFixed(1)} frames a second, not ${share}`);
  }
  if (rate.steps < 10) throw new Error(`${what}: ${rate.steps.toFixed(1)} steps a second`);
}

async function speed(page, server) {
  await openGame(page, `${server.url}?speed=50`, 2);
  expectShare(await stepRate(page, 3), 50, '?speed=50');
  const corner = (await notes(page)).corner;
  if (corner !== 'Speed 50 %') throw new Error(`the corner says "${corner}"`);
  // The address's speed is for that visit: a change kept for the next one
  // (m) keeps no speed with it.
  await page.key('m');
  await openGame(page, server.url, 2);
  if ((await notes(page)).corner) throw new Error(`without ?speed= the corner says "${(await notes(page)).corner}"`);
  await openPanel(page);
  await page.evaluate(`(() => { const choice = document.getElementById('speed-choice'); choice.value = '75';
    choice.dispatchEvent(new Event('change')); })()`);
  await page.evaluate("document.getElementById('controls-close').click()");
  expectShare(await stepRate(page, 3), 75, '75 % from the panel');
  await openGame(page, server.url, 2);
  if ((await notes(page)).corner !== 'Speed 75 %') throw new Error(`after a reload the corner says "${(await notes(page)).corner}"`);
}

// Storage that throws, as in a private window or a frame that may not store.
function refuseStorage() {
  Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  });
}

async function storage(page, server) {
  await page.addInitScript(`(${refuseStorage})()`);
  await openGame(page, server.url, 2);
  const line = await page.evaluate("!document.getElementById('storage-line').hidden");
  if (!line) throw new Error('the page does not say that nothing is kept');
  await expectKey(page, 'd', 'd', 'no storage');
  await openPanel(page);
  if (await page.evaluate("document.getElementById('controls-storage').hidden")) throw new Error('the panel does not say that nothing is kept');
  await changeKey(page, 1, 'l');
  await page.key('Escape');
  await waitFor('the panel to close', async () => !(await panelShown(page)));
  await expectKey(page, 'l', 'd', 'no storage, after a change');
  await page.key('m');
  await afterFrames(page, 2);
  if (!(await notes(page)).muted) throw new Error('m did not mute with no storage');
  console.log('storage refused: plays, says nothing is kept, changes last the visit');
}

const storageName = 'saucers.settings';
const keep = (page, text) => page.evaluate(`localStorage.setItem(${JSON.stringify(storageName)}, ${JSON.stringify(text)})`);
const kept = (page) => page.evaluate(`localStorage.getItem(${JSON.stringify(storageName)})`);
// What the page says under the field of the settings it could not use.
const settingNotes = (page) => page.evaluate(`(() => { const box = document.getElementById('setting-notes');
  return { shown: !box.hidden && box.getClientRects().length > 0, text: box.textContent,
    items: [...box.querySelectorAll('li')].map((li) => li.textContent) }; })()`);

// Plays as the settings `text` say, kept before the page loads.
async function withKept(page, server, text, query = '') {
  await openGame(page, server.url, 1, null, { start: false });
  await keep(page, text);
  await openGame(page, `${server.url}${query}`, 2);
}

async function keptLarge(page, server) {
  const large = 'left = j\n' + 'x\n'.repeat(60000);
  await withKept(page, server, large);
  await expectKey(page, 'a', 'a', 'after 120 KB were kept');
  const notes = await settingNotes(page);
  if (!notes.shown || !/too large \(117 KB/.test(notes.text) || !/reset/.test(notes.text)) throw new Error(`120 KB kept: the page says "${notes.text}"`);
  if ((await kept(page)) !== null) throw new Error('the 120 KB are still kept');
  console.log(`kept-large: 120 KB kept: "${notes.text}"; the game plays`);
  // As large as a settings file may be: read, the good line applies.
  const most = 'left = j\n' + 'x\n'.repeat(32763) + 'y';
  if (most.length !== 64 * 1024) throw new Error(`the fixture is ${most.length} bytes`);
  await withKept(page, server, most);
  await expectKey(page, 'j', 'a', 'after 64 KiB were kept');
  const full = await settingNotes(page);
  const lines = 32764;
  if (!full.shown || full.items.length !== 21 || !/^line 2: "x" is not of the form name = value$/.test(full.items[0]) ||
      full.items[20] !== `${lines - 20} more lines not understood are ignored`) {
    throw new Error(`64 KiB kept: the page says ${JSON.stringify(full.items.slice(0, 3))} ... ${JSON.stringify(full.items.slice(-2))}`);
  }
  console.log(`kept-large: 64 KiB kept: j moves left; the page lists ${full.items.slice(0, 1)} ... ${full.items[20]}`);
}

async function keptBad(page, server) {
  const text = ['{"left": "j"}', 'left = j', 'right = l\uD800', 'speed = 60', 'fire = j', 'pause = p\u0000x', 'mute = Tab',
    'barrel-left = z', ''].join('\n');
  await withKept(page, server, text);
  const said = await settingNotes(page);
  const wanted = [/^line 1: .* is not of the form name = value$/, /^line 3: "l\uFFFD" is not a key name$/, /^line 4: speed is 100, 75 or 50, not "60"$/,
    /^line 5: j is already left, so it cannot be fire too$/, /^line 6: a NUL character in the line$/,
    /^Tab moves between the page's buttons, so it cannot be mute; the key is left out$/];
  if (!said.shown || said.items.length !== wanted.length || wanted.some((pattern, i) => !pattern.test(said.items[i]))) {
    throw new Error(`the page says of the kept settings: ${JSON.stringify(said.items)}`);
  }
  // The good values, also after the NUL: j moves left, z swings the barrel.
  await expectKey(page, 'j', 'a', 'kept left = j');
  await expectKey(page, 'z', 'special 100', 'kept barrel-left = z, after the NUL');
  await expectKey(page, 'l', null, 'right = l with a lone surrogate');
  if ((await notes(page)).corner) throw new Error(`speed = 60 kept: the corner says "${(await notes(page)).corner}"`);
  // Tab left to the browser: it moves the focus on from the field.
  await page.evaluate('Module.canvas.focus()');
  await page.key('Tab');
  const focused = await page.evaluate('document.activeElement === Module.canvas');
  if (focused) throw new Error('Tab, kept for mute, did not move the focus');
  console.log(`kept-bad: the page says: ${said.items.join(' | ')}; the good values apply; Tab moves the focus`);
  // An address's value not understood, said there too.
  await openGame(page, `${server.url}?speed=60`, 2);
  await expectConsole(page, [/SAUCERS_SPEED=60 is not understood/]);
  const address = await settingNotes(page);
  if (!/\?speed=60 is not understood \(100, 75 or 50\); the game runs at 100 %/.test(address.text)) {
    throw new Error(`?speed=60: the page says "${address.text}"`);
  }
  console.log(`kept-bad: ?speed=60: "${address.text.replace(/^.*The address/, 'The address')}"`);
}

// Takes the console's lines that match `patterns`, each of which must be there.
async function expectConsole(page, patterns) {
  await page.flushConsole();
  for (const pattern of patterns) {
    const at = page.console.findIndex((line) => pattern.test(line));
    if (at < 0) throw new Error(`nothing on the console matches ${pattern}: ${JSON.stringify(page.console)}`);
    page.console.splice(at, 1);
  }
}

async function tabs(page, server) {
  await withKept(page, server, '');
  const other = await page.newTab();
  try {
    await openGame(other, server.url, 2);
    // This tab's key, then the other tab's speed, each over what it read at its start.
    await page.bringToFront();
    await openPanel(page);
    await changeKey(page, 0, 'j');
    await page.evaluate("document.getElementById('controls-close').click()");
    await other.bringToFront();
    await openPanel(other);
    await other.evaluate(`(() => { const choice = document.getElementById('speed-choice'); choice.value = '75';
      choice.dispatchEvent(new Event('change')); })()`);
    await other.evaluate("document.getElementById('controls-close').click()");
    await expectKey(other, 'j', 'a', 'the other tab, after this one changed the key');
    const both = await kept(page);
    if (!/^left = j$/m.test(both) || !/^speed = 75$/m.test(both)) throw new Error(`the two tabs kept:\n${both}`);
  } finally {
    await other.close();
  }
  await page.bringToFront();
  await openGame(page, server.url, 2);
  await expectKey(page, 'j', 'a', 'after a reload');
  if ((await notes(page)).corner !== 'Speed 75 %') throw new Error(`after a reload the corner says "${(await notes(page)).corner}"`);
  console.log("tabs: a key changed in one tab and the speed in another are both kept; the other tab took up the key at once");
}

await runScenario(site, { width: 1280, height: 1000 },
  { rebind, pause, mute, speed, storage, 'kept-large': keptLarge, 'kept-bad': keptBad, tabs }[mode]);
