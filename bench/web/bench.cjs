// The web page's figures in headless Chromium, each beside its yardstick (bench/web/label.html,
// a page that only draws a label, and with ?tick runs a bare 1 ms timer loop) measured in the
// same run, interleaved round by round: the time from asking for the page to its first window
// drawn, the bytes sent for it (gzip, as a web server compresses), the wasm file's size, and at
// the boss job (the wage timer at 1 ms) the timer events per second and the main thread's CPU;
// and the fixed game of 499 s played through ?play= beside zubrix.js playing it under Node.js.
// Usage: node bench.cjs PAGE_DIR [ROUNDS]  (NODE_PATH holding puppeteer-core)
'use strict';

const fs = require('fs');
const path = require('path');
const os = require('os');
const zlib = require('zlib');
const {spawnSync} = require('child_process');
const {serve, findChromium, launch} = require('../../tests/web/browser.cjs');

const pageDir = process.argv[2];
const rounds = Number(process.argv[3] || 5);
const spanSeconds = 5;

const sorted = v => [...v].sort((a, b) => a - b);
const median = v => {
  const s = sorted(v);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const spread = (v, digits) =>
  [sorted(v)[0], median(v), sorted(v)[v.length - 1]].map(x => x.toFixed(digits)).join(' / ');
const sleep = ms => new Promise(r => setTimeout(r, ms));

async function load(browser, server, url, drawn) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  page.on('pageerror', e => console.error(`${url}: ${e.message}`));
  server.stats.bytes = 0;
  const start = Date.now();
  await page.goto(url);
  await page.waitForSelector(drawn, {visible: true, timeout: 60000});
  const ms = Date.now() - start;
  const bytes = server.stats.bytes;
  return {page, ms, bytes};
}

// Main-thread CPU seconds of the page (its tasks' time) and a count read over a span.
async function overSpan(page, count) {
  await sleep(1000);
  const before = {cpu: (await page.metrics()).TaskDuration, n: await page.evaluate(count)};
  const start = Date.now();
  await sleep(spanSeconds * 1000);
  const seconds = (Date.now() - start) / 1000;
  const after = {cpu: (await page.metrics()).TaskDuration, n: await page.evaluate(count)};
  return {rate: (after.n - before.n) / seconds, cpu: 100 * (after.cpu - before.cpu) / seconds};
}

// The clicks of the benchmark's fixed game (src/app/Bench.cpp): the administrator's start, a
// Server, the boss job.
async function toBossJob(page) {
  const c = (form, name) => `.window[data-name="${form}"] [data-name="${name}"]`;
  await page.click(c('form1', 'Edit1'), {clickCount: 3});
  await page.keyboard.type('zorvik');
  await page.click(c('form1', 'Button2'));
  await page.click(c('form1', 'Button1'));
  await page.waitForSelector('.popup .button', {visible: true});
  await page.click('.popup .button');
  await page.waitForSelector('.popup', {hidden: true});
  await page.click(c('main', 'Button2'));
  await page.waitForSelector(c('hard', 'BitBtn8'), {visible: true});
  await page.click(c('hard', 'BitBtn8'));
  await page.waitForSelector('.window[data-name="hard"]', {hidden: true}).catch(() => {});
  await page.click(c('main', 'Button1'));
  await page.waitForSelector(c('Form4', 'RadioButton8'), {visible: true});
  await page.click(c('Form4', 'RadioButton8'));
}

// The same fixed game as a scenario: 499 s at the boss job, about a million timer events.
const bossScenario = ['clear form1.Edit1', 'type form1.Edit1 zorvik', 'click form1.Button2',
  'click form1.Button1', 'answer OK', 'click main.Button2', 'hover hard.BitBtn8',
  'click hard.BitBtn8', 'click main.Button1', 'click Form4.RadioButton8', 'wait 499000', 'state',
  ''].join('\n');

// The page playing it through ?play= (Asyncify, drawing once a frame; from the start of the play
// to its transcript), and zubrix.js playing it under Node.js (the same core without Asyncify or
// drawing; the whole process): wall milliseconds each.
async function playBoss(browser, server, scenario) {
  const page = await browser.newPage();
  await page.goto(`${server.base}/play/index.html?play=/play/boss.scn`);
  await page.waitForSelector('#transcript[data-status]', {timeout: 120000});
  const pageMs = Number(await page.$eval('#transcript', e => e.dataset.ms));
  await page.close();
  const game = path.join(pageDir, '..', 'zubrix.js');
  const t = Date.now();
  spawnSync(process.execPath, [game, '--headless', scenario], {cwd: path.dirname(scenario)});
  return {pageMs, nodeMs: Date.now() - t};
}

async function main() {
  const chromium = findChromium();
  if (!chromium) throw new Error('no chromium on PATH');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zubrix-web-bench-'));
  const scenario = path.join(scratch, 'boss.scn');
  fs.writeFileSync(scenario, bossScenario);
  const server = await serve({'/': pageDir, '/bench/': __dirname, '/play/boss.scn': scenario,
                              '/play/': pageDir});
  const browser = await launch(chromium);
  const f = {gameMs: [], labelMs: [], gameBytes: [], loadRatio: [],
             gameRate: [], labelRate: [], gameCpu: [], labelCpu: [], playMs: [], nodeMs: [],
             playRatio: []};
  try {
    for (let i = 0; i < rounds; ++i) {
      const game = await load(browser, server, `${server.base}/index.html`,
                              '.window[data-name="form1"]');
      const label = await load(browser, server, `${server.base}/bench/label.html`, '#label');
      f.gameMs.push(game.ms);
      f.labelMs.push(label.ms);
      f.gameBytes.push(game.bytes / 1024);
      f.loadRatio.push(game.ms / label.ms);
      await label.page.close();
      await toBossJob(game.page);
      const g = await overSpan(game.page, () => Module._zubrix_timer_events());
      await game.page.close();
      const tick = await browser.newPage();
      await tick.goto(`${server.base}/bench/label.html?tick`);
      const t = await overSpan(tick, () => window.ticks);
      await tick.close();
      f.gameRate.push(g.rate);
      f.labelRate.push(t.rate);
      f.gameCpu.push(g.cpu);
      f.labelCpu.push(t.cpu);
      const boss = await playBoss(browser, server, scenario);
      f.playMs.push(boss.pageMs);
      f.nodeMs.push(boss.nodeMs);
      f.playRatio.push(boss.pageMs / boss.nodeMs);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
  const wasm = fs.readFileSync(path.join(pageDir, 'zubrix.wasm'));
  const row = (a, b, c) => console.log(a.padEnd(44) + b.padEnd(30) + c);
  row('figure', 'zubrix page', 'yardstick (label page)');
  row('page load to the first window drawn (ms)', spread(f.gameMs, 0), spread(f.labelMs, 0));
  row('  ratio to the yardstick', spread(f.loadRatio, 1), '');
  const label = zlib.gzipSync(fs.readFileSync(path.join(__dirname, 'label.html')), {level: 9});
  row('bytes sent for the page (KiB, gzip)', spread(f.gameBytes, 0),
      (label.length / 1024).toFixed(1));
  row('wasm file (KiB, raw / gzip)', `${(wasm.length / 1024).toFixed(0)} / ` +
      `${(zlib.gzipSync(wasm, {level: 9}).length / 1024).toFixed(0)}`, '');
  row('boss job: timer events per second', spread(f.gameRate, 0),
      `1 ms timer loop ${spread(f.labelRate, 0)}`);
  row('  main thread CPU (%)', spread(f.gameCpu, 1), spread(f.labelCpu, 1));
  row('499 s at the boss job, ?play= (ms)', spread(f.playMs, 0),
      `zubrix.js --headless ${spread(f.nodeMs, 0)}`);
  row('  ratio to zubrix.js', spread(f.playRatio, 1), '');
}

main().catch(e => {
  console.error(e.stack || String(e));
  process.exit(1);
});
