// The page around the program (joined to the front of vexa.js): the canvas, the browser's
// keys, pointer, clipboard and visibility events, the calculator's folder kept in IndexedDB,
// downloads and file pickers. The program calls in through Module.vexaPage; the page calls
// the program's exported functions (Module._vexa_*) only between the program's waits.
(function () {
  'use strict';
  const WIDTH = 640, HEIGHT = 200;
  const ASPECT = 4 / 3;               // the picture of a CGA monitor
  const FOLDER = '/vexa';             // the calculator's folder in the page's file system
  const DB_NAME = 'vexa', STORE = 'files';
  const TEMP_NAME = /\.\$\$\$$/;       // a file still being written
  const PROGRAM_FILE = /\.PRG$/i;
  const STORE_DELAY_MS = 300;         // files written in a burst are kept together
  const BELL_HZ = 800, BELL_SECONDS = 0.12;
  const MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4;
  const PC_CTRL_C = 3;
  const DOM_LEFT = 0, DOM_RIGHT = 2;  // MouseEvent.button
  const PC_LEFT = 0, PC_RIGHT = 1;    // the mouse driver's button numbers
  const KEY_NAME_BYTES = 64;
  const STATE_RUNNING = 1, STATE_ENDED = 2;

  const page = {
    firstWaitMs: null,       // load to the program's first wait for input
    firstKeyWaitMs: null,    // load to the calculator's first key wait
    downloads: [],           // {name, bytes} of every download offered
    state: 0,
    runs: 0,                 // runs of the program started in this page
    stored: 0,               // how many times the folder was written to IndexedDB
    loadedMemory: null,
  };
  Module.vexaPage = page;

  let canvas, ctx, image, status;
  let waker = null, storeTimer = null, keyName = 0, audio = null;

  function setStatus(text) { if (status) status.textContent = text; }

  // ---- the calculator's folder in IndexedDB ----

  function openDb() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(DB_NAME, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(STORE);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }
  let dbPromise = null, dbHandle = null;
  function db() {
    return dbPromise || (dbPromise = openDb().then(d => { dbHandle = d; return d; }));
  }

  function readStoredFiles() {
    return db().then(d => new Promise((resolve, reject) => {
      const files = [];
      const tx = d.transaction(STORE, 'readonly');
      const req = tx.objectStore(STORE).openCursor();
      req.onsuccess = () => {
        const c = req.result;
        if (!c) return;
        files.push({ name: String(c.key), bytes: new Uint8Array(c.value) });
        c.continue();
      };
      tx.oncomplete = () => resolve(files);
      tx.onerror = () => reject(tx.error);
    }));
  }

  function folderFiles() {
    const files = [];
    for (const name of FS.readdir(FOLDER)) {
      if (name === '.' || name === '..' || TEMP_NAME.test(name)) continue;
      const path = FOLDER + '/' + name;
      if (FS.isFile(FS.stat(path).mode)) files.push({ name: name, bytes: FS.readFile(path) });
    }
    return files;
  }

  // The folder replaces what IndexedDB held, in one transaction: all of it or nothing. Once
  // the database is open the transaction is made and committed at once, within the event
  // that asked for it (a page being closed has no later turn).
  function writeFolder(d) {
    return new Promise((resolve, reject) => {
      const tx = d.transaction(STORE, 'readwrite');
      const s = tx.objectStore(STORE);
      s.clear();
      for (const f of folderFiles()) s.put(f.bytes, f.name);
      tx.oncomplete = () => { page.stored++; resolve(); };
      tx.onerror = () => reject(tx.error);
      if (tx.commit) tx.commit();
    });
  }
  page.storeFiles = function () {
    if (storeTimer) { clearTimeout(storeTimer); storeTimer = null; }
    const done = dbHandle ? writeFolder(dbHandle) : db().then(writeFolder);
    return done.catch(e => setStatus('The memory could not be kept in this browser: ' + e));
  };
  page.filesChanged = function () {
    if (!storeTimer) storeTimer = setTimeout(page.storeFiles, STORE_DELAY_MS);
  };

  // ---- waits ----

  page.wait = function (ms) {
    const now = performance.now();  // since the page began to load
    if (page.firstWaitMs === null) page.firstWaitMs = now;
    if (page.firstKeyWaitMs === null && Module._vexa_calculator_running()) page.firstKeyWaitMs = now;
    return new Promise(resolve => {
      const done = () => { clearTimeout(timer); waker = null; resolve(); };
      const timer = setTimeout(done, ms);
      waker = done;
    });
  };
  function wake() { if (waker) waker(); }

  const channel = new MessageChannel();
  let yielded = null;
  channel.port1.onmessage = () => { const r = yielded; yielded = null; if (r) r(); };
  page.yieldOnce = function () {
    return new Promise(resolve => { yielded = resolve; channel.port2.postMessage(0); });
  };

  // ---- screen ----

  page.present = function (ptr) {
    image.data.set(HEAPU8.subarray(ptr, ptr + WIDTH * HEIGHT * 4));
    ctx.putImageData(image, 0, 0);
  };

  function fitCanvas() {
    const box = canvas.parentElement.getBoundingClientRect();
    const help = document.getElementById('help');
    const below = help && !document.fullscreenElement ? help.getBoundingClientRect().height : 0;
    const availH = Math.max(1, window.innerHeight - box.top - below);
    const w = Math.max(1, Math.min(box.width, availH * ASPECT));
    canvas.style.width = Math.floor(w) + 'px';
    canvas.style.height = Math.floor(w / ASPECT) + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) { document.exitFullscreen(); return; }
    const el = document.documentElement;
    if (!el.requestFullscreen) return;
    el.requestFullscreen().then(() => {
      // In full screen the page may also take the keys the browser keeps otherwise.
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(() => {});
    }).catch(() => {});
  }

  // ---- files to and from the user ----

  function saveBlob(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  page.download = function (name, bytes, mime) {
    page.downloads.push({ name, bytes });
    saveBlob(name, new Blob([bytes], { type: mime }));
    setStatus('Downloaded ' + name);
  };
  page.downloadPng = function (name, rgba, width, height) {
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    const g = c.getContext('2d');
    const img = g.createImageData(width, height);
    img.data.set(rgba);
    g.putImageData(img, 0, 0);
    c.toBlob(blob => {
      blob.arrayBuffer().then(b => page.downloads.push({ name, bytes: new Uint8Array(b) }));
      saveBlob(name, blob);
      setStatus('Screenshot ' + name);
    }, 'image/png');
  };

  function downloadFolderFile(name, missing) {
    const path = FOLDER + '/' + name;
    if (!FS.analyzePath(path).exists) { setStatus(missing); return; }
    page.download(name, FS.readFile(path), 'application/octet-stream');
  }
  page.downloadMemory = function () {
    if (page.state === STATE_RUNNING) Module._vexa_save_for_page();
    downloadFolderFile('VEXA.MEM', 'There is no memory file yet.');
  };
  page.downloadPrinter = function () {
    downloadFolderFile('VEXA.PRN', 'Nothing has been printed yet.');
  };

  page.hasLoadedMemory = function () { return page.loadedMemory !== null; };
  page.takeLoadedMemory = function (name) {
    if (page.loadedMemory === null) return false;
    FS.writeFile(FOLDER + '/' + name, page.loadedMemory);
    page.loadedMemory = null;
    page.storeFiles();
    return true;
  };
  // A memory file from the user: the running calculator ends as at EXIT (its memory saved,
  // then kept as VEXA.BK1) and starts again on the loaded file, which start-up checks.
  function loadMemory(bytes) {
    page.loadedMemory = bytes;
    Module._vexa_request_quit();
    wake();
    setStatus('Loading the memory file...');
  }
  // A program file goes into the calculator's folder, where the utility screen imports it.
  function importProgram(name, bytes) {
    const upper = name.toUpperCase();
    FS.writeFile(FOLDER + '/' + upper, bytes);
    page.storeFiles();
    setStatus(upper + ' is ready: import it on the utility screen (F9, PROGRAM FILES).');
  }
  function takeFiles(files, asProgram) {
    for (const f of files) {
      f.arrayBuffer().then(b => {
        const bytes = new Uint8Array(b);
        if (asProgram || PROGRAM_FILE.test(f.name)) importProgram(f.name, bytes);
        else loadMemory(bytes);
      });
    }
  }
  page.takeFiles = takeFiles;

  // ---- input ----

  function mods(e) {
    return (e.shiftKey ? MOD_SHIFT : 0) | (e.ctrlKey || e.metaKey ? MOD_CTRL : 0) | (e.altKey ? MOD_ALT : 0);
  }
  function isCtrl(e, letter) {
    return (e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === letter;
  }
  function onKeyDown(e) {
    if (!page.state || e.target instanceof HTMLInputElement) return;
    if (e.key === 'F11') { e.preventDefault(); toggleFullscreen(); return; }
    if (isCtrl(e, 'v')) return;  // the paste event brings the text
    if (isCtrl(e, 'c')) { e.preventDefault(); Module._vexa_type_key(PC_CTRL_C, 0); wake(); return; }
    stringToUTF8(e.key, keyName, KEY_NAME_BYTES);
    if (Module._vexa_key_down(keyName, mods(e))) {
      e.preventDefault();
      wake();
    }
  }
  function onPaste(e) {
    if (!page.state) return;
    e.preventDefault();
    const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    const n = lengthBytesUTF8(text) + 1;
    const p = Module._malloc(n);
    stringToUTF8(text, p, n);
    Module._vexa_paste(p);
    Module._free(p);
    wake();
  }
  page.setClipboard = function (text) {
    page.clipboard = text;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  };

  function screenPoint(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * WIDTH / r.width);
    const y = Math.floor((e.clientY - r.top) * HEIGHT / r.height);
    return { x: Math.min(WIDTH - 1, Math.max(0, x)), y: Math.min(HEIGHT - 1, Math.max(0, y)), rect: r };
  }
  function onPointer(e) {
    if (!page.state) return;
    const p = screenPoint(e), x = p.x, y = p.y, r = p.rect;
    const dx = Math.round((e.movementX || 0) * WIDTH / r.width);
    const dy = Math.round((e.movementY || 0) * HEIGHT / r.height);
    if (e.type === 'pointermove') {
      Module._vexa_pointer_move(x, y, dx, dy);
    } else {
      e.preventDefault();
      canvas.focus();
      const button = e.button === DOM_RIGHT ? PC_RIGHT : e.button === DOM_LEFT ? PC_LEFT : -1;
      if (button < 0) return;
      if (e.type === 'pointerdown') canvas.setPointerCapture(e.pointerId);
      Module._vexa_pointer_button(button, e.type === 'pointerdown' ? 1 : 0, x, y);
    }
    wake();
  }

  // Hidden or closed: the memory is written and kept, if it changed since the last save.
  function saveForPage() {
    if (page.state !== STATE_RUNNING) return;
    if (Module._vexa_save_for_page() !== 1 && storeTimer) page.storeFiles();
  }

  page.bell = function () {
    try {
      audio = audio || new AudioContext();
      const o = audio.createOscillator();
      o.frequency.value = BELL_HZ;
      o.connect(audio.destination);
      o.start();
      o.stop(audio.currentTime + BELL_SECONDS);
    } catch (e) { /* no sound here */ }
  };

  page.setState = function (state) {
    page.state = state;
    if (state === STATE_ENDED) setStatus('VEXA has ended: press a key or click the screen to start it again.');
    if (state === STATE_RUNNING) { page.runs++; setStatus(''); }
  };

  function wirePage() {
    canvas = document.getElementById('screen');
    status = document.getElementById('status');
    ctx = canvas.getContext('2d');
    image = ctx.createImageData(WIDTH, HEIGHT);
    keyName = Module._malloc(KEY_NAME_BYTES);
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    document.addEventListener('fullscreenchange', fitCanvas);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('paste', onPaste);
    for (const t of ['pointermove', 'pointerdown', 'pointerup', 'pointercancel'])
      canvas.addEventListener(t, t === 'pointercancel' ? (e => onPointer(Object.assign(e, { type: 'pointerup' }))) : onPointer);
    canvas.addEventListener('contextmenu', e => e.preventDefault());
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') saveForPage(); });
    window.addEventListener('pagehide', saveForPage);
    document.addEventListener('dragover', e => e.preventDefault());
    document.addEventListener('drop', e => { e.preventDefault(); takeFiles(e.dataTransfer.files, false); });
    const on = (id, ev, f) => { const el = document.getElementById(id); if (el) el.addEventListener(ev, f); };
    on('save-memory', 'click', page.downloadMemory);
    on('printer', 'click', page.downloadPrinter);
    on('fullscreen', 'click', toggleFullscreen);
    on('load-memory', 'change', e => { takeFiles(e.target.files, false); e.target.value = ''; });
    on('import-program', 'change', e => { takeFiles(e.target.files, true); e.target.value = ''; });
    canvas.focus();
  }

  // The DOS switches from the page's address: index.html?R (reverse video), ?S (slower
  // mouse), ?R&S.
  function switches(search) {
    return search.replace(/^\?/, '').split(/[&,;+ ]/).filter(w => /^[RrSs]$/.test(w)).map(w => '/' + w.toUpperCase());
  }

  // The folder is filled from IndexedDB before the program starts; one tab at a time runs
  // the calculator (the memory file is used by one running copy at a time).
  Module.noInitialRun = true;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(FOLDER);
    FS.chdir(FOLDER);
    addRunDependency('vexa-files');
    readStoredFiles()
      .then(files => { for (const f of files) FS.writeFile(FOLDER + '/' + f.name, f.bytes); })
      .catch(e => setStatus('This browser keeps no memory between visits: ' + e))
      .finally(() => removeRunDependency('vexa-files'));
  });
  Module.onRuntimeInitialized = () => {
    wirePage();
    const start = () => { page.state = STATE_RUNNING; Module.callMain(switches(location.search)); };
    if (navigator.locks && navigator.locks.request) {
      let started = false;
      setTimeout(() => { if (!started) setStatus('VEXA is open in another tab of this browser; it starts here once that one is closed.'); }, 500);
      navigator.locks.request('vexa-memory', () => { started = true; start(); return new Promise(() => {}); });
    } else {
      start();
    }
  };
})();
