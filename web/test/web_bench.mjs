// Figures of the web build, beside the native game's start-up in the same run:
//   - navigation to the first frame (the game's name), the splash's, the title's, the art
//     packages' arrival, and the map's first frame (the page opened on the game screen, as
//     the native figure opens it), each the median of 5 loads in a fresh browser profile;
//   - the wasm, its script and the art packages, raw and gzipped (MB of 1,000,000 bytes);
//   - the game's frame callback (events, frame, drawing), median and p95, on the map and in
//     a battle; the wasm heap's peak.
// Native: build-release/tumblewick under xvfb-run, its own "Start-up:" log lines.
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, newProfile, dropProfile, open, serve, state, touch, titleToMap,
         root } from './browser.mjs';

const RUNS = 5;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const p95 = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length * 0.95)]; };
const ms = (x) => (x === null || x === undefined ? 'n/a' : x.toFixed(0) + ' ms');

async function pageLoad(url, mark) {
  const profile = newProfile();
  const context = await launch(profile);
  try {
    const page = await open(context, url, () => {});
    await page.waitForFunction((k) => window.tumblewick.stats()[k] !== null, mark,
                               { timeout: 30000 });
    return await page.evaluate(() => window.tumblewick.stats());
  } finally {
    await context.close();
    dropProfile(profile);
  }
}

function nativeStartupLogged(args, phase) {
  // The game logs on standard error; xvfb-run passes it through.
  const bin = path.join(root, 'build-release', 'tumblewick');
  const out = [];
  for (let i = 0; i < RUNS; i++) {
    const data = mkdtempSync(path.join(tmpdir(), 'tumblewick-native-'));
    let log = '';
    try {
      log = execFileSync('sh', ['-c', 'xvfb-run -a "$0" "$@" 2>&1', bin, '--quit-after', '1.5',
                                '--no-replay', '--data-dir', data, ...args], { encoding: 'utf8' });
    } catch (e) { log = String(e.stdout || ''); }
    rmSync(data, { recursive: true, force: true });
    const m = new RegExp('Start-up: ' + phase + ' at ([0-9.]+) ms').exec(log);
    if (m) out.push(+m[1]);
  }
  return out.length ? median(out) : null;
}

const server = await serve();
try {
  const first = [], splash = [], title = [], map = [], art = [];
  for (let i = 0; i < RUNS; i++) {
    const s = await pageLoad(server.url, 'firstTitle');
    first.push(s.firstFrame);
    splash.push(s.firstSplash);
    title.push(s.firstTitle);
    art.push(s.packages);
  }
  for (let i = 0; i < RUNS; i++) map.push((await pageLoad(server.url + '?screen=Gameplay', 'firstMap')).firstMap);
  const nativeFirst = nativeStartupLogged([], 'first frame');
  const nativeMap = nativeStartupLogged(['--screen', 'Gameplay'], 'first "Gameplay" frame');

  console.log('Start-up, median of ' + RUNS + ' (navigation on loopback; native from process start):');
  console.log('  first frame (the name)    web ' + ms(median(first)) + '   native ' + ms(nativeFirst));
  console.log('  the splash\'s first frame  web ' + ms(median(splash)));
  console.log('  the title\'s first frame   web ' + ms(median(title)) +
              '   (the splash holds for 3 s before it)');
  for (const p of ['title', 'play', 'story'])
    console.log('  ' + (p + '.data in').padEnd(24) + 'web ' + ms(median(art.map((a) => a[p]))));
  console.log('  the map\'s first frame     web ' + ms(median(map)) + '   native ' + ms(nativeMap) +
              '   (opened on the game screen)');
  console.log('  all runs: first ' + first.map((x) => x.toFixed(0)).join(' ') +
              '; splash ' + splash.map((x) => x.toFixed(0)).join(' ') +
              '; title ' + title.map((x) => x.toFixed(0)).join(' ') +
              '; map ' + map.map((x) => x.toFixed(0)).join(' '));

  console.log('Sizes (raw / gzip -9, MB = 1,000,000 bytes):');
  for (const f of ['tumblewick.wasm', 'tumblewick.js', 'tumblewick.worker.js', 'first.data',
                   'title.data', 'play.data', 'story.data']) {
    const p = path.join(root, 'build-web', 'page', f);
    const raw = statSync(p).size;
    const gz = gzipSync(readFileSync(p), { level: 9 }).length;
    console.log('  ' + f.padEnd(22) + (raw / 1e6).toFixed(3) + ' MB / ' + (gz / 1e6).toFixed(3) +
                ' MB (' + raw + ' / ' + gz + ' bytes)');
  }

  // Frames: the map for a while, then a battle with dice touched.
  const profile = newProfile();
  const context = await launch(profile);
  try {
    const page = await open(context, server.url, () => {});
    await titleToMap(page);
    await page.waitForTimeout(4000);
    const end = Date.now() + 15000;
    while (Date.now() < end) {
      const s = await state(page);
      if (s.state.GameLoop[0].inBattle) break;
      if (!s.state.GameLoop[0].lockedOut) await touch(page, 'Node 1');
      await page.waitForTimeout(1000);
    }
    const fightEnd = Date.now() + 8000;
    while (Date.now() < fightEnd) {
      const s = await state(page);
      if (s.state.BattleBarManager && s.state.BattleBarManager[0].phase === 'player')
        await touch(page, 'DieSlot 1');
      await page.waitForTimeout(500);
    }
    const s = await page.evaluate(() => window.tumblewick.stats());
    console.log('Frame callback (events, frame, drawing):');
    for (const k of ['Map', 'Battle']) {
      const f = s.frames[k] || [];
      console.log('  ' + k.padEnd(7) + 'median ' + (f.length ? median(f).toFixed(2) : 'n/a') +
                  ' ms, p95 ' + (f.length ? p95(f).toFixed(2) : 'n/a') + ' ms (' + f.length +
                  ' frames)');
    }
    console.log('Wasm heap peak: ' + (s.heapPeak / 1048576).toFixed(0) + ' MiB');
  } finally {
    await context.close();
    dropProfile(profile);
  }
} finally {
  server.stop();
}
