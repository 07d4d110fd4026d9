// Shared by the web test and the web benchmark: the server, the browser, a phone's screen
// and touch, and waiting on the game's state through window.tumblewick.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');

// A phone held in landscape: 844x390 CSS pixels at 2x, with touch.
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                       hasTouch: true, isMobile: true };

// The chromium on PATH, or TW_CHROMIUM.
export function chromiumPath() {
  if (process.env.TW_CHROMIUM) return process.env.TW_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error('No chromium on PATH (set TW_CHROMIUM)');
}

// Serves build-web/page on a free loopback port; resolves to { url, stop }.
export function serve() {
  return new Promise((resolve, reject) => {
    const p = spawn('python3', [path.join(root, 'web', 'serve.py'), '--port', '0'],
                    { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    p.stdout.on('data', (d) => {
      out += d;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (m) resolve({ url: m[1], stop: () => p.kill() });
    });
    p.on('exit', (code) => reject(new Error('server exited with ' + code)));
  });
}

// Chromium with its own profile folder (kept across a restart of the browser, as a phone's
// is), started with the flags this machine's closed network needs.
export async function launch(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, ...PHONE,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

export function newProfile() {
  return mkdtempSync(path.join(tmpdir(), 'tumblewick-web-'));
}
export function dropProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// What the game logged as missing art on any page opened (art drawn before its package
// arrived is missing for good).
export const missingArt = [];

// Opens the game and waits for its first frame and (unless `allArt` is false) for the rest
// of its art.
export async function open(context, url, log, allArt = true) {
  const page = await context.newPage();
  page.on('pageerror', (e) => log('page error: ' + e.message));
  page.on('console', (m) => {
    if (process.env.TW_WEB_LOG) log('console: ' + m.text());
    if (/Missing (sprite|font)/.test(m.text())) missingArt.push(m.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.tumblewick && window.tumblewick.stats &&
                             window.tumblewick.stats().firstFrame !== null,
                             null, { timeout: 30000 });
  if (allArt) await page.evaluate(() => window.tumblewick.loaded());
  return page;
}

export const state = (page) => page.evaluate(() => window.tumblewick.state());

// Polls the state every 100 ms until check(state) is true; fails naming `what`.
export async function until(page, what, check, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(what + ': not within ' + seconds + ' s (screen ' + (last && last.screen) + ')');
}

// A real touch on the object NAME where a press reaches it; false when none does now.
export async function touch(page, name) {
  const p = await page.evaluate((n) => window.tumblewick.touchPoint(n), name);
  if (!p) return false;
  await page.touchscreen.tap(p.x, p.y);
  return true;
}

// A real touch in the middle of the screen.
export async function touchMiddle(page) {
  const v = page.viewportSize();
  await page.touchscreen.tap(v.width / 2, v.height / 2);
}

// Drives the game through its driver lines; fails with the driver's error.
export async function drive(page, lines) {
  const r = await page.evaluate((l) => window.tumblewick.drive(l), lines);
  if (!r.ok) throw new Error('driver: ' + r.error);
  return r.output;
}

export const mapShown = (s) => s.screen === 'Gameplay' && s.state.MapBehavior &&
  s.state.MapBehavior[0].mapActive === true && !s.state.GameLoop[0].inBattle &&
  !s.state.GameLoop[0].lockedOut && (s.state.NodeBehavior || []).length > 1;

// Touches object NAME until `done(state)`: a touch can land while the screen still settles
// (the hero walking, a lesson's card opening).
export async function touchUntil(page, name, done, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await state(page);
    if (done(s)) return s;
    if (!s.state.GameLoop[0].lockedOut) await touch(page, name);
    await page.waitForTimeout(1000);
  }
  throw new Error('touching ' + name + ': not within ' + seconds + ' s');
}

// Touches the hand's first die in the hero's turn until `done(state)`.
export async function playDice(page, done, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await state(page);
    if (done(s)) return s;
    const bar = s.state.BattleBarManager && s.state.BattleBarManager[0];
    if (bar && bar.phase === 'player') await touch(page, 'DieSlot 1');
    await page.waitForTimeout(300);
  }
  throw new Error('not within ' + seconds + ' s');
}

// A continued run with every lesson done on a map of three nodes: the start, node 1 of
// `nodeType` beside it (1 an enemy, 2 the chance island, 4 the shop) and the boss far away; a
// hero strong enough that a fight is won whatever the dice (the seed is random). Waits for
// the map.
export async function continuedRun(page, nodeType) {
  const room = (i, pos, type) => ['size vec2 [1, 1]', 'position vec2 ' + pos, 'type int16 ' + type,
    'distance float 0.5', 'cleared bool false', 'nodeNumber int32 ' + i]
    .map((f) => 'save saveRoom' + i + f);
  await drive(page, [
    'pref wipeData 1', 'pref beatFirstBoss 1', 'pref worldLevel 1', 'pref currentLevel 2',
    'pref gems 30', 'pref playerPowerRaw 40', 'pref playerMaxHealthRaw 400',
    'pref playerHealthCurrent 400', 'pref movementTutorialFinished 1',
    'pref battleTutorialFinished 1', 'pref gambleTutorialFinished 1',
    'pref Battle2TutorialFinished 1', 'pref InventoryTutorialFinished 1',
    'pref Map2TutorialFinished 1', 'pref Map3TutorialFinished 1',
    ...room(0, '[0, 0]', 0), ...room(1, '[1, 0]', nodeType), ...room(2, '[-3, 0]', 5),
    'pref numberOfNodesOnMap 3', 'pref mapSaved 1', 'load Gameplay'].join('\n'));
  return until(page, 'the map', mapShown, 10);
}

// From the title to the map by touch: the title, then whatever story comes first.
export async function titleToMap(page) {
  await until(page, 'the title', (s) => s.screen === 'Title', 15);
  const end = Date.now() + 40000;
  while (Date.now() < end) {
    const s = await state(page);
    if (mapShown(s)) return s;
    if (s.screen !== 'Gameplay') await touchMiddle(page);
    await page.waitForTimeout(400);
  }
  throw new Error('touching from the title did not reach the map within 40 s');
}
