// What the page's tests and benchmark share: the page served by a static server on a free
// port of 127.0.0.1, the system's Chromium started headless on a fresh profile, a patient user
// who waits for the program's key wait after each key, and the headless host run on the same
// keys for comparison.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const WEB_DIR = process.env.VEXA_WEB_DIR;
export const VEXA = process.env.VEXA_BINARY;
export const CHROMIUM = process.env.VEXA_CHROMIUM || '/usr/bin/chromium';
// Where the screenshots of the page go (not beside the page, which is for serving).
export const SHOTS_DIR = process.env.VEXA_WEB_SHOTS || os.tmpdir();
const SETTLE_MS = 30000;   // the longest a key may take to be answered
const POLL_MS = 5;
const DOWN_TO_IMPORT = 18; // the utility screen's import item, from the first item

export function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// python3's static server on a free port; resolves to {url, stop}.
export function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    server.stdout.on('data', d => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    });
    server.on('error', reject);
    server.on('exit', code => reject(new Error('the static server ended: ' + code + ' ' + out)));
  });
}

export async function launch() {
  const profile = tempDir('vexa-chromium-');
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, userDataDir: profile, args,
    headless: true, defaultViewport: { width: 1024, height: 820 } });
  return { browser, profile };
}

export const sleep = ms => new Promise(r => setTimeout(r, ms));

// The page's own view of the program.
export const state = page => page.evaluate(() => ({
  idle: Module._vexa_idle() === 1,
  waits: Module._vexa_waits(),
  running: Module._vexa_calculator_running() === 1,
  pageState: Module.vexaPage.state,
}));
export const calculatorText = page => page.evaluate(() => UTF8ToString(Module._vexa_calculator_text()));
export const lcdRows = page => page.evaluate(() => UTF8ToString(Module._vexa_lcd_rows()));
export const consoleText = page => page.evaluate(() => UTF8ToString(Module._vexa_console_text()));
export const textScreen = page => page.evaluate(() => UTF8ToString(Module._vexa_text_screen()));
export const videoMode = page => page.evaluate(() => Module._vexa_video_mode());

// Waits until the program waits for a key again, after the wait numbered `after`.
export async function settle(page, after) {
  const end = Date.now() + SETTLE_MS;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && s.idle && s.waits > after) return s;
    if (Date.now() > end) throw new Error('the page did not come back to its key wait: ' + JSON.stringify(s));
    await sleep(POLL_MS);
  }
}

// The page has loaded and the program waits for its first key.
export async function open(page, url) {
  await page.goto(url + 'index.html');
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vexaPage && Module.vexaPage.state === 1 &&
    Module._vexa_idle && Module._vexa_idle() === 1, { timeout: SETTLE_MS });
}

// A patient user: one key, then the wait for the program's answer.
export async function press(page, key, modifier) {
  const before = (await state(page)).waits;
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
  return settle(page, before);
}
export async function type(page, text) {
  for (const ch of text) await press(page, ch);
}

// A left click at the centre of a named face key, through the canvas's pointer events.
export async function clickFace(page, name) {
  const at = await page.evaluate(n => {
    const p = Module._malloc(64);
    stringToUTF8(n, p, 64);
    const r = UTF8ToString(Module._vexa_face_key(p));
    Module._free(p);
    if (!r) return null;
    const [x, y] = r.split(' ').map(Number);
    const box = document.getElementById('screen').getBoundingClientRect();
    return { x: box.left + (x + 0.5) * box.width / 640, y: box.top + (y + 0.5) * box.height / 200 };
  }, name);
  if (!at) throw new Error('no face key ' + name + ' in this view');
  const before = (await state(page)).waits;
  await page.mouse.click(at.x, at.y);
  return settle(page, before);
}

// A synthetic paste of text, as the browser delivers Ctrl+V.
export async function paste(page, text) {
  const before = (await state(page)).waits;
  await page.evaluate(t => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  return settle(page, before);
}

// The files the page keeps in IndexedDB: {name: bytes}.
export async function storedFiles(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const req = indexedDB.open('vexa', 1);
    req.onsuccess = () => {
      const out = {};
      const tx = req.result.transaction('files', 'readonly');
      const c = tx.objectStore('files').openCursor();
      c.onsuccess = () => {
        const cur = c.result;
        if (!cur) return;
        out[cur.key] = Array.from(new Uint8Array(cur.value));
        cur.continue();
      };
      tx.oncomplete = () => resolve(out);
      tx.onerror = () => reject(String(tx.error));
    };
    req.onerror = () => reject(String(req.error));
  }));
  const result = {};
  for (const [name, bytes] of Object.entries(files)) result[name] = Buffer.from(bytes);
  return result;
}

// Waits until the page has written its folder to IndexedDB `count` times in all.
export function storedTimes(page, count) {
  return page.waitForFunction(n => Module.vexaPage.stored >= n, { timeout: SETTLE_MS }, count);
}

// Puts a file into one of the page's file pickers.
export async function pick(page, inputId, file) {
  const input = await page.$('#' + inputId);
  await input.uploadFile(file);
}

// A file dropped on the page, as from the desktop.
export function drop(page, name, bytes) {
  return page.evaluate((n, b) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(b)], n));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, name, Array.from(bytes));
}

// The headless host on `script` in folder `dir` (which may hold VEXA.MEM and program files).
export function headless(dir, script) {
  const r = spawnSync(VEXA, ['--headless', '--script', '-'], { cwd: dir, input: script, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`vexa --headless ended with ${r.status}: ${r.stderr}`);
  return r.stdout;
}

// A program file made by the native tool from its text (the name line, then the lines).
export function programFile(dir, id, lines) {
  const text = path.join(dir, `prog_${id}.txt`);
  fs.writeFileSync(text, [id, ...lines].join('\n') + '\n');
  const file = path.join(dir, `VEXA_${id}.PRG`);
  const r = spawnSync(VEXA, ['txt2prg', text, file], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error('txt2prg: ' + r.stderr);
  return file;
}

// Imports VEXA_<id>.PRG on the utility screen and goes back to the calculator; importScript
// is the same for the headless host.
export async function importProgram(page, id) {
  await press(page, 'F9');
  for (let i = 0; i < DOWN_TO_IMPORT; ++i) await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await press(page, id);
  await press(page, 'Enter');
  await press(page, 'Escape');
}
export function importScript(id) {
  return '{F9}' + '{Down}'.repeat(DOWN_TO_IMPORT) + `{Enter}${id}{Enter}{Esc}`;
}

// The LCD as the headless host saw it at the end of `script` ({lcd} writes a PNG), in the
// page's form: 64 lines of 96 characters, '#' dark and '.' light.
export function headlessLcd(dir, script) {
  headless(dir, script + '{lcd lcd.png}');
  return pngRows(fs.readFileSync(path.join(dir, 'lcd.png')));
}

// The rows of a PNG of black and white pixels (grey, 1 or 8 bits a pixel), '#' for black.
export function pngRows(png) {
  let pos = 8, width = 0, height = 0, depth = 0, colour = 0;
  const data = [];
  while (pos < png.length) {
    const len = png.readUInt32BE(pos), kind = png.toString('latin1', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4); depth = body[8]; colour = body[9];
    }
    if (kind === 'IDAT') data.push(body);
    pos += 12 + len;
  }
  if (colour !== 0 || (depth !== 1 && depth !== 8)) throw new Error('not a grey PNG');
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = Math.ceil(width * depth / 8), bpp = Math.max(1, depth / 8);
  let prev = Buffer.alloc(stride);
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predict = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predict) & 0xff;
    }
    let row = '';
    for (let x = 0; x < width; ++x) {
      const dark = depth === 1 ? !(line[x >> 3] & (0x80 >> (x & 7))) : line[x] < 128;
      row += dark ? '#' : '.';
    }
    rows.push(row);
    prev = line;
  }
  return rows.join('\n') + '\n';
}
