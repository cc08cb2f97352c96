// Times the page in headless Chromium against the native program, in one run: from loading the
// page to the program's first wait for input (cold: the new-file prompt; warm: the
// calculator's key wait after a reload), and the counting loop 0->A, Lbl 1, A+1->A,
// If A<1000000, Goto 1 from the key that starts it to the result. The native program runs the
// same loop through the headless host, its start-up and import subtracted. Also the share of a
// core the page's renderer is busy while the calculator waits for a key. Prints a table.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

const ROUNDS = 3;
const IDLE_SECONDS = 5;
const LOOP = ['0->A', 'Lbl 1', 'A+1->A', 'If A<1000000', 'Goto 1', 'Disp A'];
const START = '{Enter}{Esc}';

function nativeSeconds(dir, script) {
  const t = process.hrtime.bigint();
  const r = spawnSync(h.VEXA, ['--headless', '--script', '-'], { cwd: dir, input: script, encoding: 'utf8' });
  if (r.status !== 0) throw new Error('vexa: ' + r.stderr);
  return { seconds: Number(process.hrtime.bigint() - t) / 1e9, out: r.stdout };
}

async function pageLoop(page) {
  await h.clickFace(page, 'PRGM');
  await h.press(page, 'L');
  const before = (await h.state(page)).waits;
  const t = process.hrtime.bigint();
  await page.keyboard.press('=');
  await h.settle(page, before);
  const seconds = Number(process.hrtime.bigint() - t) / 1e9;
  const text = await h.calculatorText(page);
  if (!text.includes('1000000')) throw new Error('the loop did not count to 1000000:\n' + text);
  return seconds;
}

const work = h.tempDir('vexa-web-bench-');
const program = h.programFile(work, 'L', LOOP);
const server = await h.serve(h.WEB_DIR);
const { browser } = await h.launch();
try {
  const page = await browser.newPage();
  const firstWait = () => page.evaluate(() => ({ any: Module.vexaPage.firstWaitMs, key: Module.vexaPage.firstKeyWaitMs }));
  await h.open(page, server.url);
  const cold = await firstWait();
  await h.press(page, 'Enter');
  await h.press(page, 'Escape');
  await h.pick(page, 'import-program', program);
  await page.waitForFunction(() => FS.analyzePath('/vexa/VEXA_L.PRG').exists);
  await h.importProgram(page, 'L');
  const pageTimes = [];
  for (let i = 0; i < ROUNDS; ++i) pageTimes.push(await pageLoop(page));
  // The browser's own count of the page's busy time while the calculator waits for a key.
  const idleStart = await page.metrics();
  await h.sleep(IDLE_SECONDS * 1000);
  const idleEnd = await page.metrics();
  const idleShare = (idleEnd.TaskDuration - idleStart.TaskDuration) / IDLE_SECONDS;
  const warmTimes = [];
  for (let i = 0; i < ROUNDS; ++i) {
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vexaPage && Module.vexaPage.firstKeyWaitMs !== null);
    warmTimes.push((await firstWait()).key);
  }

  const dir = path.join(work, 'native');
  fs.mkdirSync(dir);
  fs.copyFileSync(program, path.join(dir, 'VEXA_L.PRG'));
  const setup = START + h.importScript('L') + '{key PRGM}L';
  const nativeTimes = [];
  for (let i = 0; i < ROUNDS; ++i) {
    fs.rmSync(path.join(dir, 'VEXA.MEM'), { force: true });
    const without = nativeSeconds(dir, setup).seconds;
    fs.rmSync(path.join(dir, 'VEXA.MEM'), { force: true });
    const run = nativeSeconds(dir, setup + '={text}');
    if (!run.out.includes('1000000')) throw new Error('the native loop did not count to 1000000');
    nativeTimes.push(run.seconds - without);
  }
  const best = a => Math.min(...a);
  const ms = s => (s * 1000).toFixed(0) + ' ms';
  console.log('| what | page (headless Chromium) | native (headless host) |');
  console.log('|---|---|---|');
  console.log(`| load to first wait, cold (the new-file prompt) | ${cold.any.toFixed(0)} ms | - |`);
  console.log(`| load to the calculator's key wait, warm (reload), best of ${ROUNDS} | ${best(warmTimes).toFixed(0)} ms | - |`);
  console.log(`| 1,000,000-step counting loop, best of ${ROUNDS} | ${ms(best(pageTimes))} | ${ms(best(nativeTimes))} |`);
  console.log(`| page time / native time | ${(best(pageTimes) / best(nativeTimes)).toFixed(2)} | |`);
  console.log(`| busy time of the idle page (waiting for a key, ${IDLE_SECONDS} s) | ${(idleShare * 100).toFixed(2)} % of one core | - |`);
  console.log(`all runs: page loop ${pageTimes.map(ms).join(', ')}; native loop ${nativeTimes.map(ms).join(', ')}; warm load ${warmTimes.map(t => t.toFixed(0) + ' ms').join(', ')}`);
} finally {
  await browser.close();
  server.stop();
}
