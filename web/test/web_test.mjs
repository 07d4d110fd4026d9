// The web build played as on a phone: headless Chromium at a phone's size with touch. Title
// -> map -> battle -> a die rolled; a reload keeps the run; a second tab plays from memory and
// says so; a battle won gives the map back, and the browser killed at once keeps the win; a
// screen whose art has not arrived waits under a progress bar; no art is ever missing. Exit 1
// at the first step that fails.
import { launch, newProfile, dropProfile, open, serve, state, until, touch, touchMiddle,
         titleToMap, continuedRun, touchUntil, playDice, mapShown, missingArt } from './browser.mjs';

const log = (t) => console.log(t);
let passed = 0, failed = 0;
async function step(name, f) {
  const t0 = Date.now();
  try {
    await f();
    passed++;
    log('ok   ' + name + ' (' + ((Date.now() - t0) / 1000).toFixed(1) + ' s)');
  } catch (e) {
    failed++;
    log('FAIL ' + name + ': ' + e.message);
    throw e;
  }
}

const server = await serve();
const profile = newProfile();
let context = await launch(profile);
try {
  let page;
  await step('the page starts, isolated, and owns the save', async () => {
    page = await open(context, server.url, log);
    const r = await page.evaluate(() => [crossOriginIsolated, window.tumblewick.ownsSave()]);
    if (!r[0] || !r[1]) throw new Error('isolated ' + r[0] + ', owns the save ' + r[1]);
    // The sound output is slow to make: it comes after the first frame, during the splash.
    if (await page.evaluate(() => window.tumblewick.stats().soundAtFirstFrame))
      throw new Error('the sound output was made before the first frame');
    await page.waitForFunction(() => window.tumblewick.soundMade(), null, { timeout: 10000 });
  });
  const nodes = (st) => JSON.stringify((st.state.NodeBehavior || []).map((n) => n.nodeType));
  let firstMap;
  await step('title -> map by touch', async () => { firstMap = nodes(await titleToMap(page)); });
  await step('map -> battle: a touch on node 1', async () => {
    await touchUntil(page, 'Node 1', (s) => s.state.GameLoop[0].inBattle === true, 15);
  });
  await step('a die rolled by touch (in the state)', async () => {
    await until(page, "the hero's turn", (s) => s.state.BattleBarManager[0].phase === 'player', 10);
    const before = (await state(page)).state.BattleBarManager[0];
    // A first run's guide talks first: its card is touched on (or what it points at) until
    // the first die takes the touch.
    const end = Date.now() + 30000;
    for (;;) {
      const s = await state(page);
      const b = s.state.BattleBarManager[0];
      if (b.playerRoll > 0 && b.playerRoll !== before.playerRoll) break;
      if (Date.now() > end) throw new Error('no roll within 30 s');
      const guide = s.state.VsliceInstructions && s.state.VsliceInstructions[0].pointerTarget;
      if (!await touch(page, 'DieSlot 1') && !await touch(page, 'continueButton') && guide)
        await touch(page, guide);
      await page.waitForTimeout(500);
    }
  });

  let kept;
  await step('a reload keeps the run', async () => {
    await page.evaluate(() => window.tumblewick.saved());
    kept = (await state(page)).prefs;
    await page.reload();
    await page.waitForFunction(() => window.tumblewick && window.tumblewick.stats &&
                               window.tumblewick.stats().firstFrame !== null, null,
                               { timeout: 30000 });
    await page.evaluate(() => window.tumblewick.loaded());
    const s = await state(page);
    for (const k of ['worldLevel', 'currentLevel', 'mapSaved', 'numberOfNodesOnMap',
                     'movementTutorialFinished', 'firstTimeRun']) {
      if (JSON.stringify(s.prefs[k]) !== JSON.stringify(kept[k]))
        throw new Error('prefs.' + k + ' was ' + JSON.stringify(kept[k]) + ', after the reload ' +
                        JSON.stringify(s.prefs[k]));
    }
    if (kept.mapSaved !== 1) throw new Error('no map was saved before the reload');
    const m = await titleToMap(page);
    // The battle left half-way is fought again: the map is the one first shown.
    if (nodes(m) !== firstMap)
      throw new Error('another map after the reload: ' + nodes(m) + ', was ' + firstMap);
  });

  await step('offline, the page starts from the service worker, isolated', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.tumblewick && window.tumblewick.stats &&
                                 window.tumblewick.stats().firstFrame !== null, null,
                                 { timeout: 30000 });
      await page.evaluate(() => window.tumblewick.loaded());
      const r = await page.evaluate(() => [crossOriginIsolated,
                                           !!navigator.serviceWorker.controller]);
      if (!r[0] || !r[1]) throw new Error('isolated ' + r[0] + ', served by the worker ' + r[1]);
      await titleToMap(page);
    } finally {
      await context.setOffline(false);
    }
  });

  await step('a second tab plays from memory and says so', async () => {
    const second = await open(context, server.url, log);
    if (await second.evaluate(() => window.tumblewick.ownsSave()))
      throw new Error('the second tab owns the save too');
    const s = await titleToMap(second);
    const notice = s.state.SaveNotice && s.state.SaveNotice[0].text;
    if (!/in use by another copy/.test(notice || ''))
      throw new Error('the second tab does not say the save is in use: ' + JSON.stringify(notice));
    if (nodes(s) !== firstMap) throw new Error('the second tab did not read the stored run');
    await second.close();
  });

  let won;
  await step('a won battle gives the map back and survives a kill of the browser', async () => {
    await continuedRun(page, 1);
    await touchUntil(page, 'Node 1', (s) => s.state.GameLoop[0].inBattle === true, 15);
    const s = await playDice(page, (st) => st.state.GameLoop[0].inBattle === false, 90);
    if (!s.state.NodeBehavior[1].cleared) throw new Error('the battle was not won');
    // The map comes back and takes touches again.
    const back = await until(page, 'the map after the battle', mapShown, 15);
    if (JSON.stringify(back.state.GameLoop[0].modes) !== '["map"]')
      throw new Error('after the battle the modes are ' + JSON.stringify(back.state.GameLoop[0].modes));
    if (!await page.evaluate(() => window.tumblewick.touchPoint('Node 2')))
      throw new Error('no touch reaches the map\'s nodes after the battle');
    won = back.prefs;
    await page.evaluate(() => window.tumblewick.saved());
    // A kill, not a close: nothing of the page's own runs after it.
    const pids = await killBrowser(context);
    if (!pids) throw new Error('no browser process to kill');
    context = await launch(profile);
    page = await open(context, server.url, log);
    const m = await titleToMap(page);
    for (const k of ['playerPowerRaw', 'playerMaxHealthRaw', 'playerHealthCurrent', 'gems']) {
      if (m.prefs[k] !== won[k])
        throw new Error('prefs.' + k + ' after the kill ' + m.prefs[k] + ', won ' + won[k]);
    }
    if (!m.state.NodeBehavior[1].cleared)
      throw new Error('the won node is not cleared: ' + JSON.stringify(m.state.NodeBehavior[1]));
  });
  await step('a touch before the next screen\'s art has arrived waits under a progress bar',
             async () => {
    // A first visit (no service worker yet) whose game art is held back until released.
    const slowProfile = newProfile();
    const slow = await launch(slowProfile);
    try {
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await slow.route('**/play.data', async (route) => { await held; await route.continue(); });
      const p = await open(slow, server.url, log, false);
      await until(p, 'the title', (s) => s.screen === 'Title', 15);
      const barShown = () => p.evaluate(() => !document.getElementById('progress').hidden);
      const end = Date.now() + 15000;
      while (!await barShown()) {
        if (Date.now() > end) throw new Error('no progress bar within 15 s of touching the title');
        await touchMiddle(p);
        await p.waitForTimeout(500);
      }
      const s = await state(p);
      if (s.screen !== 'Title') throw new Error('the screen changed to ' + s.screen + ' without its art');
      release();
      await until(p, 'the next screen once the art is in', (st) => st.screen !== 'Title', 30);
      if (await barShown()) throw new Error('the progress bar stays after the art arrived');
    } finally {
      await slow.close().catch(() => {});
      dropProfile(slowProfile);
    }
  });

  await step('no art was missing on any screen', async () => {
    if (missingArt.length) throw new Error(missingArt.slice(0, 5).join('; '));
  });
} catch (e) {
  // reported by step()
} finally {
  await context.close().catch(() => {});
  server.stop();
  dropProfile(profile);
}
log(passed + ' passed, ' + failed + ' failed');
process.exit(failed ? 1 : 0);

// SIGKILL to the browser's main process (Playwright's persistent context has no process
// handle, so it is found by its profile folder on the command line).
async function killBrowser(ctx) {
  const { execFileSync } = await import('node:child_process');
  let out = '';
  try {
    out = execFileSync('pgrep', ['-f', '--', '--user-data-dir=' + profile], { encoding: 'utf8' });
  } catch (e) { return 0; }
  const pids = out.split(/\s+/).filter(Boolean).map(Number);
  for (const pid of pids) { try { process.kill(pid, 'SIGKILL'); } catch (e) { /* gone */ } }
  await ctx.close().catch(() => {});
  return pids.length;
}
