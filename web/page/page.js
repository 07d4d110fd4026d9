// The page around the game: the save folder in IndexedDB (one tab owns it, through Web Locks),
// art beyond the first screens loaded while they play, a progress bar while the next screen's
// art is still coming, and one entry point for tests: window.tumblewick.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const fill = document.getElementById('progress-fill');
  const SAVE_DIR = '/save';

  // The service worker keeps the game for offline play and the home screen. A plain static
  // host cannot send the isolation headers threads need; the service worker adds them, so the
  // first visit there reloads once under it. Isolated already, it is registered once the art
  // has arrived, so its copying does not slow the first screen.
  function registerWorker() {
    if (!('serviceWorker' in navigator)) return Promise.reject(new Error('no service workers'));
    return navigator.serviceWorker.register('sw.js');
  }
  if (!window.crossOriginIsolated) {
    if (!sessionStorage.getItem('tw-isolating')) {
      registerWorker().then(() => navigator.serviceWorker.ready).then(() => {
        sessionStorage.setItem('tw-isolating', '1');
        location.reload();
      }).catch((e) => showProblem('This browser cannot run the game here: ' + e.message));
      return;
    }
    showProblem('This page needs its server to send the Cross-Origin-Opener-Policy and ' +
                'Cross-Origin-Embedder-Policy headers.');
    return;
  }
  sessionStorage.removeItem('tw-isolating');

  const stats = {
    firstFrame: null, firstSplash: null, firstTitle: null, firstMap: null, firstBattle: null,
    restLoaded: null, packages: {}, soundAtFirstFrame: null, frames: {}, syncs: 0, syncErrors: 0,
    heapPeak: 0, heapBy: {},
  };
  let owner = false;     // this tab holds the save's lock
  let syncing = false;   // a copy to IndexedDB is running
  let syncAgain = false; // another save landed meanwhile
  let syncWaiters = [];
  let restReady = false;
  let restWaiters = [];
  let started = false;
  let startedWaiters = [];

  function showProblem(text) {
    const p = document.getElementById('problem');
    p.textContent = text;
    p.hidden = false;
  }

  // Copies the save folder to IndexedDB; saves landing meanwhile are copied right after.
  function sync() {
    if (!owner) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) { stats.syncErrors++; console.error('Saving to IndexedDB failed: ' + err); }
      else stats.syncs++;
      if (syncAgain) { syncAgain = false; sync(); return; }
      const w = syncWaiters; syncWaiters = [];
      w.forEach((f) => f());
    });
  }
  function synced() {
    if (!syncing && !syncAgain) return Promise.resolve();
    return new Promise((resolve) => syncWaiters.push(resolve));
  }

  // The lock is held for the page's life; a second tab does not get it and plays from memory.
  function lockSave() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('tumblewick-save', { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? new Promise(() => {}) : undefined;
      });
    });
  }

  // Asked for at once; the save is read from IndexedDB as soon as the game's script is here
  // (its preInit), while the wasm still compiles, and the game starts once both are done.
  const locked = lockSave();
  function mountSave() {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    Module.addRunDependency('save');
    locked.then((got) => {
      owner = got;
      if (!got) ENV.TW_SAVE_IN_USE = '1';
      FS.syncfs(true, (err) => {
        if (err) console.error('Reading the save from IndexedDB failed: ' + err);
        Module.removeRunDependency('save');
      });
    });
  }

  // The art beyond first.data, in packages fetched one after another from the first frame
  // on (in the order web/WebPage.cmake makes them), and the packages each screen needs; a
  // screen asked for before they are all here waits for them under a progress bar.
  const PACKAGES = ['title', 'play', 'story'];
  const NEEDS = {
    Start: [], Splash: [], Title: ['title'], Cutscenes: ['title', 'story', 'play'],
    Gameplay: ['title', 'play'], DicePick: ['title', 'play'], HighRoll: ['title', 'play'],
  };
  const arrived = new Set();
  let fetching = null;   // the package on its way
  let fetched = 0;       // its share downloaded, 0 to 1
  let waitingFor = null; // the screen held until its art is here

  function showWait() {
    const needs = NEEDS[waitingFor] || PACKAGES;
    let done = 0;
    for (const p of needs) done += arrived.has(p) ? 1 : p === fetching ? fetched : 0;
    fill.style.width = Math.min(100, (100 * done) / needs.length) + '%';
  }

  // Whether screen NAME may be built now (asked by the game while it waits to change screens).
  function artReady(name) {
    const needs = NEEDS[name] || PACKAGES;
    if (needs.every((p) => arrived.has(p))) {
      if (waitingFor === name) { waitingFor = null; progress.hidden = true; }
      return 1;
    }
    waitingFor = name;
    progress.hidden = false;
    showWait();
    return 0;
  }

  function fetchNext() {
    const name = PACKAGES.find((p) => !arrived.has(p));
    if (!name) return allArrived();
    fetching = name;
    fetched = 0;
    const s = document.createElement('script');
    s.src = name + '.js';
    s.onerror = () => showProblem('The game\'s art could not be loaded. Check the connection and reload.');
    document.body.appendChild(s);
  }

  function loadArt() {
    const remove = Module.removeRunDependency;
    Module.removeRunDependency = (id) => {
      remove(id);
      const m = /^datafile_(\w+)\.data$/.exec(id);
      if (!m || arrived.has(m[1])) return;
      arrived.add(m[1]);
      stats.packages[m[1]] = performance.now();
      if (m[1] === fetching) fetchNext();
    };
    fetchNext();
  }

  function allArrived() {
    fetching = null;
    restReady = true;
    stats.restLoaded = performance.now();
    const w = restWaiters; restWaiters = [];
    w.forEach((f) => f());
    registerWorker().catch((e) => console.warn('No service worker: ' + e.message));
  }

  // The screen names the frames are counted under.
  function frameKind(screen) {
    if (screen !== 'Gameplay') return screen;
    const r = window.tumblewick.drive('dump -');
    if (!r.ok) return screen;
    try {
      const st = JSON.parse(r.output).state;
      const loop = st.GameLoop && st.GameLoop[0];
      return loop && loop.inBattle ? 'Battle' : 'Map';
    } catch (e) { return screen; }
  }
  let kindEvery = 0, lastKind = '';

  // Replays are not recorded here: each would be written to IndexedDB on every visit.
  const args = ['--data-dir', SAVE_DIR, '--no-replay'];
  // ?screen=NAME opens another first screen (the benchmarks open the game screen).
  const screen = new URLSearchParams(location.search).get('screen');
  if (screen && /^[A-Za-z]{1,32}$/.test(screen)) args.push('--screen', screen);

  window.Module = {
    canvas: canvas,
    arguments: args,
    preInit: [mountSave],
    print: (t) => console.log(t),
    printErr: (t) => console.log(t),
    // The packages' download progress, "... (done/total)".
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (!m || !fetching) return;
      fetched = +m[2] ? Math.min(1, +m[1] / +m[2]) : 0;
      if (waitingFor) showWait();
    },
    twArtReady: artReady,
    twStarted: () => {
      started = true;
      const w = startedWaiters; startedWaiters = [];
      w.forEach((f) => f());
    },
    twFrame: (ms, screen) => {
      const now = performance.now();
      if (stats.firstFrame === null) {
        stats.firstFrame = now;
        stats.soundAtFirstFrame = !!(Module.SDL2 && Module.SDL2.audioContext);
        loadArt();  // after the first frame, so as not to delay it
      }
      if (screen === 'Splash' && stats.firstSplash === null) stats.firstSplash = now;
      if (screen === 'Title' && stats.firstTitle === null) stats.firstTitle = now;
      // The state is read for the map/battle split only every 30th frame: it costs a dump.
      if (screen === 'Gameplay') {
        if (kindEvery-- <= 0) { lastKind = frameKind(screen); kindEvery = 30; }
      } else { lastKind = screen; kindEvery = 0; }
      if (lastKind === 'Map' && stats.firstMap === null) stats.firstMap = now;
      if (lastKind === 'Battle' && stats.firstBattle === null) stats.firstBattle = now;
      (stats.frames[lastKind] = stats.frames[lastKind] || []).push(ms);
      if (stats.frames[lastKind].length > 2000) stats.frames[lastKind].shift();
      // The memory's size (from the memory itself: a view of it, HEAPU8, is not renewed here
      // when a worker grew it) and the heap's top (sbrk, which never comes down), by screen.
      const heap = wasmMemory.buffer.byteLength;
      if (heap > stats.heapPeak) stats.heapPeak = heap;
      stats.heapBy[lastKind] = [heap, _sbrk(0)];
    },
    twSaveLanded: sync,
    twEnded: () => sync(),
  };

  // A page closed or put away copies the save first.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') sync();
  });
  window.addEventListener('pagehide', sync);

  // For tests and tools: the driver's commands and state, as in a headless run.
  window.tumblewick = {
    // Runs driver lines; {ok, error, output}.
    drive: (lines) => JSON.parse(Module.ccall('tw_drive', 'string', ['string'], [lines])),
    // The state JSON, parsed.
    state: () => {
      const r = window.tumblewick.drive('dump -');
      if (!r.ok) throw new Error(r.error);
      return JSON.parse(r.output);
    },
    // Where to touch object NAME, in the page's CSS pixels; null when no press reaches it.
    touchPoint: (name) => {
      const p = JSON.parse(Module.ccall('tw_touch_point', 'string', ['string'], [name]));
      if (!p) return null;
      const r = canvas.getBoundingClientRect();
      return { x: r.left + (p.x * r.width) / canvas.width,
               y: r.top + (p.y * r.height) / canvas.height };
    },
    started: () => started ? Promise.resolve() : new Promise((f) => startedWaiters.push(f)),
    loaded: () => restReady ? Promise.resolve() : new Promise((f) => restWaiters.push(f)),
    saved: synced,
    ownsSave: () => owner,
    // Whether the game has made its sound output (it does so during the splash).
    soundMade: () => !!(Module.SDL2 && Module.SDL2.audioContext),
    stats: () => stats,
  };
})();
