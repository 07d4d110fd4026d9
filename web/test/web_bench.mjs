// Figures of the web build, beside the native game's start-up in the same run:
//   - navigation to the first frame (the game's name), the splash's, the title's, the art
//     packages' arrival, and the map's first frame (the page opened on the game screen, as
//     the native figure opens it), each the median of 5 loads in a fresh browser profile;
//   - the wasm, its script and the art packages, raw and gzipped (MB of 1,000,000 bytes);
//   - the game's frame callback (events, frame, drawing), median and p95, on the map and in
//     a battle;
//   - the wasm memory (its size, which only grows) at the start and after each screen of a
//     tour: title -> map (through the first story) -> battle, then a won battle -> map, the
//     chance island, the shop, the items screen and the two dice games.
// Native: build-release/tumblewick under xvfb-run, its own "Start-up:" log lines.
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, newProfile, dropProfile, open, serve, state, until, touch, titleToMap,
         continuedRun, touchUntil, playDice, drive, mapShown, root } from './browser.mjs';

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

// `node web_bench.mjs play`: the frames and the memory tour alone (no start-up, no native).
const playOnly = process.argv[2] === 'play';

const server = await serve();
try {
  if (!playOnly) await startUp();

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

    // The memory tour, on from the first run's battle: the memory's size and the heap's top
    // (sbrk, which never comes down: what the game took at most) after each screen.
    const mib = (x) => (x / 1048576).toFixed(1);
    const heap = () => page.evaluate(() => [wasmMemory.buffer.byteLength, _sbrk(0)]);
    // The screens so far, in the order first shown (the first run's story among them).
    const tour = Object.entries(s.heapBy);
    const after = async (what, f) => {
      await f();
      await page.waitForTimeout(2000);
      tour.push([what, await heap()]);
    };
    await after('a battle won, the map back', async () => {
      await continuedRun(page, 1);
      await touchUntil(page, 'Node 1', (st) => st.state.GameLoop[0].inBattle === true, 15);
      await playDice(page, (st) => st.state.GameLoop[0].inBattle === false, 90);
      await until(page, 'the map after the battle', mapShown, 15);
    });
    await after('the chance island', async () => {
      await continuedRun(page, 2);
      await touchUntil(page, 'Node 1', (st) => st.state.GambleLogic &&
                       st.state.GambleLogic[0].gambleRoundStart === true, 15);
    });
    await after('the shop', async () => {
      await continuedRun(page, 4);
      await touchUntil(page, 'Node 1', (st) => st.state.GameLoop[0].modes[1] === 'shop', 15);
    });
    await after('the items screen', async () => {
      await continuedRun(page, 1);
      await touch(page, 'inventoryButton');
      await until(page, 'the items screen', (st) => st.state.GameLoop[0].inventoryOpen === true, 10);
    });
    await after('the dice games', async () => {
      await drive(page, 'load DicePick');
      await page.waitForTimeout(2000);
      await drive(page, 'load HighRoll');
    });
    console.log('Wasm memory (MiB): its size (it grows in steps of a fifth, never shrinks) / ' +
                'the heap\'s top');
    for (const [k, [size, top]] of tour) console.log('  ' + k.padEnd(28) + mib(size) + ' / ' + mib(top));
    const [size, top] = await heap();
    console.log('Wasm heap peak: ' + mib(size) + ' MiB (the memory\'s size; the heap\'s top ' +
                mib(top) + ' MiB)');
  } finally {
    await context.close();
    dropProfile(profile);
  }
} finally {
  server.stop();
}

// Start-up (web beside native) and the sizes.
async function startUp() {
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
}
