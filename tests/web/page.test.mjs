// The page in the system's headless Chromium, as a user meets it from a first visit on: a
// cold start, keys and clicks compared with the headless host on the same keys, programs
// imported and run and broken, the memory kept across reloads and EXIT, memory files loaded,
// the utility screen's files as downloads, screenshots, copy and paste. The tests run in order
// on one browser profile (one user's browser): each starts from where the one before left.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

let server, browser, page, work, downloads;
// Everything typed on the page since its last cold start, as a key script for the headless
// host, and the folder that host runs in (the program files the page was given).
let mirror = '';
let mirrorDir;

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const MEMORY_FILE_SIZE = 8192;
const TICKS_PER_SECOND = 18.2;

function pngSize(bytes) {
  assert.ok(Buffer.from(bytes.subarray(0, 8)).equals(PNG_SIGNATURE), 'a PNG file');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The page's text shadow must be the headless host's after the same keys.
function assertSameAsHeadless(pageText) {
  const out = h.headless(mirrorDir, mirror + '{text}');
  assert.ok(out.includes(pageText), `the headless host shows another display:\n${out}\nthe page:\n${pageText}`);
}

// The LCD rows with the cursor's cell (where the text shows the cursor) left out: its blink
// phase is a matter of time, the rest must match.
const CELL_WIDTH = 6, CELL_HEIGHT = 8;
function withoutCursor(rows, text) {
  const lines = text.split('\n');
  const row = lines.findIndex(l => l.includes('█'));
  const col = row < 0 ? -1 : [...lines[row]].indexOf('█');
  return rows.split('\n').map((line, y) => {
    if (Math.floor(y / CELL_HEIGHT) !== row) return line;
    return line.slice(0, col * CELL_WIDTH) + '?'.repeat(CELL_WIDTH) + line.slice((col + 1) * CELL_WIDTH);
  }).join('\n');
}

async function typeBoth(keys) {
  await h.type(page, keys);
  mirror += keys;
}

async function clickBoth(name) {
  await h.clickFace(page, name);
  mirror += `{key ${name}}`;
}

const downloaded = () => page.evaluate(() => Module.vexaPage.downloads.map(d => ({ name: d.name, bytes: Array.from(d.bytes) })))
  .then(list => list.map(d => ({ name: d.name, bytes: Buffer.from(d.bytes) })));

async function reloadAndWait() {
  await page.reload();
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vexaPage && Module.vexaPage.state === 1 &&
    Module._vexa_idle && Module._vexa_idle() === 1, { timeout: 30000 });
}

before(async () => {
  for (const [what, value] of [['VEXA_WEB_DIR', h.WEB_DIR], ['VEXA_BINARY', h.VEXA]])
    assert.ok(value && fs.existsSync(value), `${what} must name the built page folder and the native vexa`);
  work = h.tempDir('vexa-web-test-');
  mirrorDir = path.join(work, 'headless');
  downloads = path.join(work, 'downloads');
  fs.mkdirSync(mirrorDir);
  fs.mkdirSync(downloads);
  server = await h.serve(h.WEB_DIR);
  ({ browser } = await h.launch());
  page = await browser.newPage();
  page.on('pageerror', e => console.log('page error:', e.message));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

test('the first visit starts cold: the start-up messages and prompt are on the page', async () => {
  await h.open(page, server.url);
  const text = await h.consoleText(page);
  assert.match(text, /VEXA PC EMULATION/);
  assert.match(text, /Constant Memory file not found or is invalid/);
  assert.match(text, /Press any key to create a new VEXA.MEM file/);
  assert.equal((await h.state(page)).running, false, 'the calculator waits for the prompt');
  // The first key answers the prompt; ESC (ON) then takes the start message away.
  await h.press(page, 'Enter');
  await h.press(page, 'Escape');
  mirror = '{Enter}{Esc}';
  const s = await h.state(page);
  assert.equal(s.running, true);
  assert.equal(await h.videoMode(page), 1, 'the calculator face in graphics mode');
});

test('typed keys compute what the headless host computes on the same keys', async () => {
  const cases = [
    { keys: '2+3*4=', shows: /14/ },
    { keys: '1/7=', shows: /\.1428571429/ },
    { keys: '2^10-1=', shows: /1023/ },
    { keys: '(1.5-4)*2=', shows: /-5/ },
  ];
  for (const c of cases) {
    await typeBoth(c.keys);
    const text = await h.calculatorText(page);
    assert.match(text, c.shows, c.keys);
  }
  assertSameAsHeadless(await h.calculatorText(page));
  // The LCD itself, pixel for pixel (the cursor may blink in either phase).
  const lcd = await h.lcdRows(page);
  assert.equal(lcd.split('\n').filter(Boolean).length, 64);
  const text = await h.calculatorText(page);
  assert.equal(withoutCursor(lcd, text), withoutCursor(h.headlessLcd(mirrorDir, mirror), text));
});

test('clicks on the face keys work as the keys do', async () => {
  for (const k of ['7', '*', '6', 'ENTER']) await clickBoth(k);
  assert.match(await h.calculatorText(page), /42/);
  assertSameAsHeadless(await h.calculatorText(page));
  // Shift with an arrow is the calculator's arrow: the entry is edited in place.
  await typeBoth('1234');
  await h.press(page, 'ArrowLeft', 'Shift');
  await h.press(page, 'ArrowLeft', 'Shift');
  mirror += '{S-Left}{S-Left}';
  await typeBoth('9=');
  assert.match(await h.calculatorText(page), /1294/);
  assertSameAsHeadless(await h.calculatorText(page));
});

test('a pasted text is typed as keys; Ctrl+C copies the result to the clipboard', async () => {
  await h.press(page, 'Escape');
  mirror += '{Esc}';
  await h.paste(page, '6*7-1\n');
  mirror += '{paste 6*7-1\\n}';
  assert.match(await h.calculatorText(page), /41/);
  assertSameAsHeadless(await h.calculatorText(page));
  await h.press(page, 'c', 'Control');
  assert.equal(await page.evaluate(() => Module.vexaPage.clipboard), '41');
});

test('an imported program file runs, and ON (Esc) breaks one that never ends', async () => {
  const loop = h.programFile(work, 'L', ['0->A', 'Lbl 1', 'A+1->A', 'If A<1000', 'Goto 1', 'Disp A']);
  const forever = h.programFile(work, 'F', ['Lbl 1', 'Goto 1']);
  // One through the file picker, one dropped on the page (its name in lower case).
  await h.pick(page, 'import-program', loop);
  await h.drop(page, 'vexa_f.prg', fs.readFileSync(forever));
  for (const f of [loop, forever]) {
    const name = path.basename(f);
    fs.copyFileSync(f, path.join(mirrorDir, name));
    await page.waitForFunction(n => FS.analyzePath('/vexa/' + n).exists, {}, name);
  }
  await h.importProgram(page, 'L');
  await h.importProgram(page, 'F');
  mirror += h.importScript('L') + h.importScript('F');
  await clickBoth('PRGM');
  await typeBoth('L=');
  assert.match(await h.calculatorText(page), /1000/);
  assertSameAsHeadless(await h.calculatorText(page));

  await clickBoth('PRGM');
  await typeBoth('F');
  const before = (await h.state(page)).waits;
  await page.keyboard.press('=');
  await h.sleep(300);
  assert.equal((await h.state(page)).idle, false, 'the endless program runs');
  await page.keyboard.press('Escape');
  await h.settle(page, before);
  mirror += '{break}=';
  // The headless host breaks the same program with the same error menu, pixel for pixel.
  const lcd = await h.lcdRows(page);
  assert.equal(lcd, h.headlessLcd(mirrorDir, mirror));
  assert.match(lcd.split('\n')[0], /#/, 'the error menu is on the LCD');
  await typeBoth('2');  // Quit
  assertSameAsHeadless(await h.calculatorText(page));
});

test('a reload starts warm with a stored variable kept (saved when the page was hidden)', async () => {
  await h.press(page, 'Escape');
  await h.type(page, '42');
  await h.clickFace(page, 'STO');
  await h.type(page, 'A=');
  await reloadAndWait();
  const text = await h.consoleText(page);
  assert.match(text, /Loading VEXA.MEM Constant Memory file/);
  assert.doesNotMatch(text, /not found or is invalid/);
  assert.equal((await h.state(page)).running, true, 'no prompt: straight into the calculator');
  await h.type(page, 'A+0=');
  assert.match(await h.calculatorText(page), /42/);
});

// The page as hidden (visibilityState 'hidden' and its event), then visible again.
const hide = p => p.evaluate(() => {
  Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
  delete document.visibilityState;
});

test('hidden while a program runs, the page saves at the next key wait', async () => {
  await h.type(page, '3');
  await h.clickFace(page, 'STO');
  await h.type(page, 'E=');
  await h.clickFace(page, 'PRGM');
  await h.type(page, 'F');
  const before = (await h.state(page)).waits;
  await page.keyboard.press('=');
  await h.sleep(200);
  await hide(page);
  await h.sleep(300);
  // E*A from the memory kept in IndexedDB, by the native program.
  const keptProduct = async () => {
    const dir = h.tempDir('vexa-web-hidden-');
    fs.writeFileSync(path.join(dir, 'VEXA.MEM'), (await h.storedFiles(page))['VEXA.MEM']);
    return h.headless(dir, 'E*A={text}');
  };
  assert.doesNotMatch(await keptProduct(), /126/, 'not saved in the middle of the computation');
  const stored = await page.evaluate(() => Module.vexaPage.stored);
  await page.keyboard.press('Escape');
  await h.settle(page, before);
  await h.storedTimes(page, stored + 1);
  assert.match(await keptProduct(), /126/, 'saved at the key wait: E (3) stored before, A (42) kept');
  await h.press(page, '2');  // Quit the error menu
});

test('EXIT saves the memory, which the native program then starts warm from', async () => {
  await h.type(page, '7');
  await h.clickFace(page, 'STO');
  await h.type(page, 'B=');
  const storedBefore = await page.evaluate(() => Module.vexaPage.stored);
  const waitsBefore = (await h.state(page)).waits;
  await page.keyboard.press('F10');
  await page.waitForFunction(() => Module.vexaPage.state === 2, { timeout: 30000 });
  await h.settle(page, waitsBefore);
  assert.match(await h.consoleText(page), /Updating VEXA.MEM Constant Memory file/);
  await h.storedTimes(page, storedBefore + 1);
  const files = await h.storedFiles(page);
  assert.equal(files['VEXA.MEM'].length, MEMORY_FILE_SIZE);
  const dir = h.tempDir('vexa-web-exit-');
  fs.writeFileSync(path.join(dir, 'VEXA.MEM'), files['VEXA.MEM']);
  const out = h.headless(dir, 'A*B={text}');
  assert.doesNotMatch(out, /not found or is invalid/);
  assert.match(out, /294/, 'A (42) and B (7) were both kept');
  // A key starts the next run, warm.
  const w = (await h.state(page)).waits;
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.vexaPage.state === 1 && Module._vexa_calculator_running() === 1);
  await h.settle(page, w);
  await h.type(page, 'B+0=');
  assert.match(await h.calculatorText(page), /7/);
});

test('a loaded memory file replaces the memory, the old one kept as VEXA.BK1; a bad one dropped on the page starts cold', async () => {
  const dir = h.tempDir('vexa-web-load-');
  h.headless(dir, '{Enter}{Esc}5{key STO}C=');
  const loaded = path.join(dir, 'VEXA.MEM');
  let runs = await page.evaluate(() => Module.vexaPage.runs);
  await h.pick(page, 'load-memory', loaded);
  await page.waitForFunction(n => Module.vexaPage.runs > n && Module._vexa_calculator_running() === 1 &&
    Module._vexa_idle() === 1, { timeout: 30000 }, runs);
  await h.type(page, 'C+A=');
  assert.match(await h.calculatorText(page), /5/, 'C of the loaded file, A unset there');
  await page.waitForFunction(() => Module.vexaPage.stored > 0);
  let files = await h.storedFiles(page);
  assert.ok(files['VEXA.BK1'], 'the replaced memory is kept');
  const back = h.tempDir('vexa-web-bk1-');
  fs.writeFileSync(path.join(back, 'VEXA.MEM'), files['VEXA.BK1']);
  assert.match(h.headless(back, 'A*B={text}'), /294/, 'VEXA.BK1 is the memory the page had');

  // Outside input goes through the start-up's checks: a file of the right size but no memory.
  const junk = path.join(dir, 'JUNK.MEM');
  fs.writeFileSync(junk, Buffer.alloc(MEMORY_FILE_SIZE, 0x5a));
  runs = await page.evaluate(() => Module.vexaPage.runs);
  await h.drop(page, 'JUNK.MEM', fs.readFileSync(junk));
  await page.waitForFunction(n => Module.vexaPage.runs > n && Module._vexa_idle() === 1 &&
    /not found or is invalid/.test(UTF8ToString(Module._vexa_console_text())), { timeout: 30000 }, runs);
  assert.equal((await h.state(page)).running, false);
  await h.press(page, 'Enter');
  await h.press(page, 'Escape');
  files = await h.storedFiles(page);
  assert.ok(files['VEXA.BK2'], 'the backups moved up');
});

test('the utility screen: printer output, program export and TIFF as downloads', async () => {
  await h.type(page, '9');
  await h.clickFace(page, 'STO');
  await h.type(page, 'D=');
  await h.press(page, 'F9');
  assert.equal(await h.videoMode(page), 2, 'the text screen');
  assert.match(await h.textScreen(page), /PRINT MEMORY CONTENTS/);
  const item = async (downs, id) => {
    for (let i = 0; i < downs; ++i) await h.press(page, 'ArrowDown');
    await h.press(page, 'Enter');
    await h.press(page, id);
    await h.press(page, 'Enter');
  };
  await item(15, 'D');  // item 16, Individual VARIABLES: D to the printer
  await page.click('#printer');
  await item(3, 'L');   // item 19: import VEXA_L.PRG, still in the folder since its upload
  await page.evaluate(() => FS.unlink('/vexa/VEXA_L.PRG'));
  await item(1, 'L');   // item 20: export program L again as VEXA_L.PRG
  await item(4, 'D');   // item 24: the display as VEXA_D.TIF
  await h.press(page, 'Escape');
  const list = await downloaded();
  const prn = list.find(d => d.name === 'VEXA.PRN');
  assert.ok(prn && prn.bytes.length > 0, 'the printer output');
  assert.ok(prn.bytes.toString('latin1').includes('9'), 'the printed value');
  const prg = list.find(d => d.name === 'VEXA_L.PRG');
  assert.ok(prg, 'the exported program');
  assert.ok(prg.bytes.equals(fs.readFileSync(path.join(work, 'VEXA_L.PRG'))), 'the program as it was imported');
  const tif = list.find(d => d.name === 'VEXA_D.TIF');
  assert.ok(tif, 'the TIFF snapshot');
  assert.ok(['II*\0', 'MM\0*'].includes(tif.bytes.subarray(0, 4).toString('latin1')), 'a TIFF file');
  // The browser saved the download itself.
  for (let i = 0; i < 100 && !fs.existsSync(path.join(downloads, 'VEXA.PRN')); ++i) await h.sleep(50);
  assert.ok(fs.existsSync(path.join(downloads, 'VEXA.PRN')), 'the browser kept the download');
});

test('F12 and Shift+F12 download PNG screenshots; the page keeps the keys the browser would take', async () => {
  await h.press(page, 'F12');
  await h.press(page, 'F12', 'Shift');
  await page.waitForFunction(() => Module.vexaPage.downloads.filter(d => /^vexa-\d{4}\.png$/.test(d.name)).length >= 2);
  const shots = (await downloaded()).filter(d => /^vexa-\d{4}\.png$/.test(d.name));
  assert.deepEqual(pngSize(shots[0].bytes), { width: 640, height: 200 });
  assert.deepEqual(pngSize(shots[1].bytes), { width: 384, height: 256 });
  await h.press(page, 'Escape');
  // For a person to look at: the page as a visitor sees it.
  await page.screenshot({ path: path.join(h.SHOTS_DIR, 'web-page.png') });
});

test('an idle page only wakes for the timer tick', async () => {
  const first = (await h.state(page)).waits;
  const start = Date.now();
  await h.sleep(2000);
  const s = await h.state(page);
  const seconds = (Date.now() - start) / 1000;
  assert.equal(s.idle, true);
  // One wait for each tick at most (and a few for the pointer and focus events).
  assert.ok(s.waits - first <= Math.ceil(seconds * TICKS_PER_SECOND) + 4, `${s.waits - first} waits in ${seconds} s`);
});

test('the page takes the keys the browser would use for itself, and leaves it its own', async () => {
  const cases = [
    { key: 'F1', taken: true }, { key: 'F5', taken: true }, { key: 'F11', taken: true },
    { key: 'F12', taken: true }, { key: 'Tab', taken: true }, { key: 'Backspace', taken: true },
    { key: '/', taken: true }, { key: ' ', taken: true }, { key: 'ArrowDown', taken: true },
    { key: 'r', ctrl: true, taken: false }, { key: 't', ctrl: true, taken: false },
    { key: 'F4', alt: true, taken: false }, { key: 'Shift', taken: false },
  ];
  for (const c of cases) {
    const prevented = await page.evaluate(k => {
      const e = new KeyboardEvent('keydown', { key: k.key, ctrlKey: !!k.ctrl, altKey: !!k.alt, bubbles: true, cancelable: true });
      document.dispatchEvent(e);
      return e.defaultPrevented;
    }, c);
    assert.equal(prevented, c.taken, JSON.stringify(c));
  }
});

// The share of white pixels on the canvas.
const whiteShare = p => p.evaluate(() => {
  const c = document.getElementById('screen');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let white = 0;
  for (let i = 0; i < d.length; i += 4) white += d[i] > 127 ? 1 : 0;
  return white / (d.length / 4);
});

test('a second tab waits until the first is closed; index.html?R shows the picture reversed', async () => {
  const normal = await whiteShare(page);
  const second = await browser.newPage();
  await second.goto(server.url + 'index.html?R');
  await h.sleep(1000);
  assert.equal(await second.evaluate(() => Module.vexaPage.state), 0, 'not started beside the first tab');
  assert.match(await second.$eval('#status', e => e.textContent), /another tab/);
  await page.close();
  page = second;
  await page.waitForFunction(() => Module.vexaPage.state === 1 && Module._vexa_idle() === 1, { timeout: 30000 });
  assert.equal((await h.state(page)).running, true, 'warm: the memory the first tab saved on closing');
  const reversed = await whiteShare(page);
  assert.ok(Math.abs(reversed - (1 - normal)) < 0.02, `white ${normal} normal, ${reversed} reversed`);
});
