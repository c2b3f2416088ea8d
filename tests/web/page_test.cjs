// The web page in headless Chromium, driven over the DevTools protocol (puppeteer-core, with
// the system's browser): scenarios played through ?play= end with the native transcripts, and a
// player's clicks lead from the start window into the main window and the hardware shop, each
// window drawn with its caption as the active one and, at one and two device pixels a pixel, as
// the desktop draws it (its picture test's references, within the tolerance below); a game
// recorded in the page (?record) passes the desktop's check of its recording.
// Usage: node page_test.cjs PAGE_DIR SCENARIO_DIR SHOT_DIR REFERENCE_DIR NAME...  (needs NODE_PATH
// to hold puppeteer-core). Exit 77 when no Chromium is installed.
'use strict';

const fs = require('fs');
const path = require('path');
const {spawnSync} = require('child_process');
const {serve, findChromium, launch} = require('./browser.cjs');

const [pageDir, scenarioDir, shotDir, referenceDir, ...names] = process.argv.slice(2);
let failures = 0;
function fail(text) {
  console.log('FAIL: ' + text);
  ++failures;
}

// The shown auto-sized labels whose text runs into the next one on their line (one parent, one
// top): [[text, next text], ...]. Labels at one left stand over each other by design.
function overlappingLabels(page) {
  return page.evaluate(() => {
    const lines = new Map();
    for (const e of document.querySelectorAll('.window .label, .window .link')) {
      if (e.style.width !== 'auto' || !e.offsetParent || !e.textContent.trim()) continue;
      if (!lines.has(e.parentNode)) lines.set(e.parentNode, new Map());
      const tops = lines.get(e.parentNode);
      if (!tops.has(e.style.top)) tops.set(e.style.top, []);
      tops.get(e.style.top).push(e);
    }
    const found = [];
    for (const tops of lines.values()) {
      for (const line of tops.values()) {
        line.sort((a, b) => a.offsetLeft - b.offsetLeft);
        for (let i = 1; i < line.length; ++i) {
          const [a, b] = [line[i - 1], line[i]];
          if (a.offsetLeft !== b.offsetLeft && a.offsetLeft + a.offsetWidth > b.offsetLeft) {
            found.push([a.textContent, b.textContent]);
          }
        }
      }
    }
    return found;
  });
}

async function playScenarios(browser, base) {
  for (const name of names) {
    const page = await browser.newPage();
    page.on('pageerror', e => fail(`${name}: page error ${e.message}`));
    const folder = path.join(scenarioDir, name + '.files');
    const files = fs.existsSync(folder) ? fs.readdirSync(folder) : [];
    const list = files.map(encodeURIComponent).join(',');
    await page.goto(`${base}/index.html?play=scenarios/${name}.scn&files=${list}`);
    await page.waitForSelector('#transcript[data-status]', {timeout: 120000});
    const got = await page.$eval('#transcript', e => e.textContent);
    const status = await page.$eval('#transcript', e => e.dataset.status);
    const want = fs.readFileSync(path.join(scenarioDir, name + '.out'), 'utf8');
    if (status !== '0') fail(`${name}: status ${status}`);
    if (got !== want) {
      fs.writeFileSync(path.join(shotDir, name + '.web.out'), got);
      fail(`${name}: the page's transcript differs from the native one (${name}.web.out)`);
    }
    await page.close();
  }
}

const windowSel = name => `.window[data-name="${name}"]`;
const controlSel = (form, name) => `${windowSel(form)} [data-name="${name}"]`;

// Types `text` into the text box at `sel` in place of what it holds, as a player does.
async function typeInto(page, sel, text) {
  await page.click(sel, {clickCount: 3});
  await page.keyboard.type(text);
}

// Presses Ctrl with the key (a KeyboardEvent code, as 'KeyP').
async function pressCtrl(page, code) {
  await page.keyboard.down('Control');
  await page.keyboard.press(code);
  await page.keyboard.up('Control');
}

// The window is shown with its caption at the place the game gives it.
async function expectWindow(page, name, caption) {
  await page.waitForSelector(windowSel(name), {visible: true, timeout: 20000});
  const shown = await page.$eval(windowSel(name), w => ({
    caption: w.querySelector('.title .caption').textContent,
    active: w.classList.contains('active'),
  }));
  if (shown.caption !== caption) fail(`${name}: caption "${shown.caption}", not "${caption}"`);
  if (!shown.active) fail(`${name}: not drawn as the active window`);
}

// The colours of the screenshot's pixels at page points, read back in the page (its own PNG
// decoder): [[x, y], ...] -> ['#rrggbb', ...].
async function pixels(page, points) {
  const png = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (data, at) => {
    const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return at.map(([x, y]) => '#' + [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]
      .map(v => v.toString(16).padStart(2, '0')).join(''));
  }, png, points);
}

// The classic look where the player sees it: the active window's navy title bar, its grey face,
// a text box sunken (dark grey left, white right), a button raised (white above, dark grey
// below).
async function expectClassicLook(page, form, edit, button) {
  const box = async sel => (await page.$(sel)).boundingBox();
  const w = await box(windowSel(form));
  const e = await box(controlSel(form, edit));
  const b = await box(controlSel(form, button));
  const want = [
    ['title bar', [w.x + 40, w.y + 6], '#000080'],
    ['face', [w.x + 2, w.y + w.height - 3], '#c0c0c0'],
    ['text box\'s left edge', [e.x, e.y + e.height / 2], '#808080'],
    ['text box\'s right edge', [e.x + e.width - 1, e.y + e.height / 2], '#ffffff'],
    ['button bevel above', [b.x + b.width / 2, b.y], '#ffffff'],
    ['button bevel below', [b.x + b.width / 2, b.y + b.height - 2], '#808080'],
  ];
  const got = await pixels(page, want.map(([, at]) => at.map(Math.round)));
  want.forEach(([what, at, colour], i) => {
    if (got[i] !== colour) fail(`${form}: the ${what} at ${at} is ${got[i]}, not ${colour}`);
  });
}

// How near a window of the page must come to the desktop's picture of it. The browser lays text
// out with its own rasteriser, a pixel higher or lower here and there, so a pixel counts as
// different only when no pixel within one pixel of it in the other picture is within 64 of its
// colour in every channel. At one device pixel a pixel at most 1 % of the pixels may differ (the
// windows below differ by 0 to 0.2 %); at two, 2.5 % (0.5 to 1.8 %): the desktop's style draws
// its bevels' lines one device pixel wide at any scale, the page two. Controls a timer changes
// while the picture is taken are left out.
const kNear = 64;
const kMostDiffering = {1: 0.01, 2: 0.025};

// The window's picture in the page as the desktop grabs it (its menu bar and client area) beside
// reference/NAME@Sx.png: {differing, counted, width, height, want: [w, h], shown: base64 PNG of
// the page's picture, marks: base64 PNG of the differences in red}.
async function likeDesktop(page, form, scale, masked) {
  const client = await (await page.$(`${windowSel(form)} > .client`)).boundingBox();
  const frame = await (await page.$(windowSel(form))).boundingBox();
  const top = frame.y + 23;
  const clip = {x: client.x, y: top, width: client.width, height: client.y + client.height - top};
  const shot = await page.screenshot({encoding: 'base64', clip});
  const reference = fs.readFileSync(path.join(referenceDir, `${form}@${scale}x.png`));
  const masks = [];
  for (const name of masked) {
    const b = await (await page.$(controlSel(form, name))).boundingBox();
    masks.push([b.x - clip.x, b.y - clip.y, b.width, b.height].map(v => Math.round(v * scale)));
  }
  return page.evaluate(async (shown, wanted, masks, near) => {
    async function pixelsOf(data) {
      const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const a = await pixelsOf(shown);
    const b = await pixelsOf(wanted);
    const result = {differing: 0, counted: 0, width: a.width, height: a.height,
                    want: [b.width, b.height], shown};
    if (a.width !== b.width || a.height !== b.height) return result;
    const w = a.width, h = a.height;
    // Whether pixel (x, y) of p has a match within one pixel in q.
    const matched = (p, q, x, y) => {
      const i = 4 * (y * w + x);
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
          const u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= w || v >= h) continue;
          const j = 4 * (v * w + u);
          if ([0, 1, 2].every(c => Math.abs(p.data[i + c] - q.data[j + c]) <= near)) return true;
        }
      }
      return false;
    };
    const hidden = (x, y) => masks.some(([mx, my, mw, mh]) =>
      x >= mx && x < mx + mw && y >= my && y < my + mh);
    const marks = new ImageData(w, h);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        if (hidden(x, y)) continue;
        ++result.counted;
        if (matched(a, b, x, y) && matched(b, a, x, y)) continue;
        ++result.differing;
        marks.data.set([255, 0, 0, 255], 4 * (y * w + x));
      }
    }
    const canvas = new OffscreenCanvas(w, h);
    canvas.getContext('2d').putImageData(marks, 0, 0);
    const blob = await canvas.convertToBlob({type: 'image/png'});
    const bytes = new Uint8Array(await blob.arrayBuffer());
    result.marks = btoa(String.fromCharCode(...bytes));
    return result;
  }, shot, reference.toString('base64'), masks, kNear);
}

// The window as the desktop draws it, at one and two device pixels a pixel; where it is not, the
// page's picture and its differences are left in the shot folder (NAME@Sx.web.png, .diff.png).
async function expectLikeDesktop(page, form, masked = []) {
  for (const scale of [1, 2]) {
    await page.setViewport({width: 1024, height: 768, deviceScaleFactor: scale});
    const r = await likeDesktop(page, form, scale, masked);
    const named = `${form}@${scale}x`;
    fs.writeFileSync(path.join(shotDir, named + '.web.png'), Buffer.from(r.shown, 'base64'));
    if (r.width !== r.want[0] || r.height !== r.want[1]) {
      fail(`${named}: the page draws ${r.width}x${r.height}, the desktop ${r.want.join('x')}`);
      continue;
    }
    const share = r.differing / r.counted;
    console.log(`${named}: ${(100 * share).toFixed(2)} % of ${r.counted} pixels differ`);
    if (share > kMostDiffering[scale]) {
      fs.writeFileSync(path.join(shotDir, named + '.diff.png'), Buffer.from(r.marks, 'base64'));
      fail(`${named}: ${(100 * share).toFixed(2)} % of the pixels differ from the desktop's`);
    }
  }
  await page.setViewport({width: 1024, height: 768});
}

async function clickThrough(browser, base) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  page.on('pageerror', e => fail(`click-through: page error ${e.message}`));
  await page.goto(`${base}/index.html`);
  await expectWindow(page, 'form1', 'Введите имя:');
  await page.screenshot({path: path.join(shotDir, 'start.png')});
  await expectClassicLook(page, 'form1', 'Edit1', 'Button1');
  // The notice scrolls.
  await expectLikeDesktop(page, 'form1', ['Label2']);
  // Typing a Cyrillic name into the start window's edit reaches the game.
  await typeInto(page, controlSel('form1', 'Edit1'), 'Вася');
  await page.click(controlSel('form1', 'Button2'));
  await page.click(controlSel('form1', 'Button1'));
  await expectWindow(page, 'main', 'ZIZAV-Вася');
  await page.screenshot({path: path.join(shotDir, 'main.png')});
  // The messenger's button blinks, the money grows, the news scroll.
  await expectLikeDesktop(page, 'main', ['SpeedButton1', 'money', 'Label20']);
  // The music, rendered at build time, plays on.
  await page.waitForFunction(() => Module.page.musicTime() > 0.5, {timeout: 20000})
    .catch(() => fail('the music does not play'));
  // The keyboard: a menu item's shortcut (Ctrl+P, the pause), then Enter on the focused button.
  await pressCtrl(page, 'KeyP');
  await expectWindow(page, 'pause', 'Пауза');
  await page.focus(controlSel('pause', 'BitBtn1'));
  await page.keyboard.press('Enter');
  await page.waitForSelector(windowSel('pause'), {hidden: true, timeout: 20000});
  // The main panel's popup menu (the right button), its item "Пауза".
  await page.click(controlSel('main', 'Panel1'), {button: 'right', offset: {x: 4, y: 4}});
  const [pauseItem] = await page.$$('xpath/.//div[contains(@class,"menu")]' +
                                    '/div[contains(@class,"item")][.//span[.="Пауза"]]');
  if (!pauseItem) throw new Error('the popup menu has no item "Пауза"');
  await pauseItem.click();
  await expectWindow(page, 'pause', 'Пауза');
  await page.click(controlSel('pause', 'BitBtn1'));
  await page.waitForSelector(windowSel('pause'), {hidden: true, timeout: 20000});
  await page.click(controlSel('main', 'Button2'));
  await expectWindow(page, 'hard', 'ПОКУПКА ЖЕЛЕЗА');
  await page.screenshot({path: path.join(shotDir, 'hard.png')});
  await expectLikeDesktop(page, 'hard');
  // The frame's close button closes the shop.
  await page.click(`${windowSel('hard')} .title .close`);
  await page.waitForSelector(windowSel('hard'), {hidden: true, timeout: 20000});
  await expectWindow(page, 'main', 'ZIZAV-Вася');
  await page.close();
}

// A game played in the page with ?record, ended by closing the main window: the recording the
// page offers replays to the same end under zubrix.js --headless --check.
async function recordAndCheck(browser, base) {
  const page = await browser.newPage();
  page.on('pageerror', e => fail(`record: page error ${e.message}`));
  await page.goto(`${base}/index.html?record`);
  await expectWindow(page, 'form1', 'Введите имя:');
  await page.click(controlSel('form1', 'Button2'));
  await page.click(controlSel('form1', 'Button1'));
  await expectWindow(page, 'main', 'ZIZAV-Anonymous');
  await page.click(controlSel('main', 'Button2'));
  await expectWindow(page, 'hard', 'ПОКУПКА ЖЕЛЕЗА');
  await page.click(`${windowSel('hard')} .title .close`);
  await page.waitForSelector(windowSel('hard'), {hidden: true, timeout: 20000});
  await new Promise(r => setTimeout(r, 1500));
  await page.click(`${windowSel('main')} .title .close`);
  // The farewell box, then the end.
  await page.waitForSelector('.popup .button', {visible: true, timeout: 20000});
  await page.keyboard.press('Enter');
  await page.waitForSelector('#recording[download]', {visible: true, timeout: 20000});
  const recording = await page.evaluate(() => Module.FS.readFile('/recording.scn',
                                                                  {encoding: 'utf8'}));
  await page.close();
  const file = path.join(shotDir, 'recorded.scn');
  fs.writeFileSync(file, recording);
  const game = path.join(pageDir, '..', 'zubrix.js');
  const check = spawnSync(process.execPath, [game, '--headless', '--check', file],
                          {cwd: shotDir, encoding: 'utf8'});
  if (check.status !== 0) fail(`record: --check of the recording: ${check.status} ${check.stderr}`);
  if (!/^# main\.money=/m.test(recording)) fail('record: the recording has no end state');
}

async function startGame(page, base) {
  await page.goto(`${base}/index.html`);
  await expectWindow(page, 'form1', 'Введите имя:');
  await page.click(controlSel('form1', 'Button2'));
  await page.click(controlSel('form1', 'Button1'));
  await expectWindow(page, 'main', 'ZIZAV-Anonymous');
}

async function pickMenu(page, entry, item) {
  const bar = await page.$$(`${windowSel('main')} .menubar .entry`);
  for (const e of bar) {
    if ((await e.evaluate(x => x.textContent)) === entry) await e.click();
  }
  const [row] = await page.$$(`xpath/.//div[contains(@class,"item")][.//span[.="${item}"]]`);
  await row.click();
  await page.waitForSelector('.popup', {visible: true});
}

// Saves the game as `name` from the menu's file dialog, and waits until the browser's storage
// holds it.
async function saveAs(page, name) {
  await pickMenu(page, 'Игра', 'Сохранить');
  await page.type('.popup .edit', name);
  await page.keyboard.press('Enter');
  await page.waitForSelector('.popup', {hidden: true});
  const savedAt = Date.now();
  await page.waitForFunction(t => Number(document.body.dataset.persisted) > t, {}, savedAt);
}

// A game saved from the page's file dialog is kept in the browser's storage across a reload,
// listed by the dialog, and exported as the file the game wrote: its lines in Windows-1251,
// each ended by CR LF.
async function saveExportReload(browser, base) {
  const page = await browser.newPage();
  page.on('pageerror', e => fail(`save: page error ${e.message}`));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: shotDir});
  await startGame(page, base);
  // The font dialog answers with the font picked: the main window's panel takes it.
  await pickMenu(page, 'Настройки', 'Шрифт');
  await page.$eval('.popup input[type=number]', e => { e.value = '14'; });
  await page.click('xpath/.//label[.//span[.="Жирный"]]//input');
  await page.click('.popup .buttons .default');
  await page.waitForSelector('.popup', {hidden: true});
  const panelFont = await page.$eval(controlSel('main', 'Panel1'),
                                     e => `${e.style.fontSize} ${e.style.fontWeight}`);
  if (panelFont !== '14px bold') fail(`font: the panel is drawn in ${panelFont}`);
  await saveAs(page, 'игра Васи.sav');
  const saved = await page.evaluate(() => Array.from(Module.FS.readFile('игра Васи.sav')));
  await page.reload();
  await startGame(page, base);
  await pickMenu(page, 'Игра', 'Загрузить');
  const listed = await page.$$eval('.popup .files option', o => o.map(x => x.textContent));
  if (!listed.includes('игра Васи.sav')) fail(`save: after a reload the dialog lists ${listed}`);
  await page.select('.popup .files', 'игра Васи.sav');
  const [exportButton] = await page.$$('xpath/.//button[.="Экспорт"]');
  await exportButton.click();
  const exported = path.join(shotDir, 'игра Васи.sav');
  for (let i = 0; i < 100 && !fs.existsSync(exported); ++i) await new Promise(r => setTimeout(r, 100));
  const bytes = fs.existsSync(exported) ? fs.readFileSync(exported) : Buffer.alloc(0);
  if (!bytes.equals(Buffer.from(saved))) fail('save: the exported file is not the saved one');
  const lines = bytes.toString('latin1').split('\r\n');
  if (lines.length !== 14 || lines[13] !== '' || /\n/.test(lines.join(''))) {
    fail(`save: the saved game has not 13 lines ended by CR LF: ${JSON.stringify(lines)}`);
  }
  await page.close();
}

// A whole game played with the page's controls as a player plays it, from the start window to
// the million: the administrator's start (100000), the largest hard disk (its free space pushes
// the "mb" after it), the bank's interest at every closing of its
// window until the account holds the rest, the rest withdrawn; the game saved, the page
// reloaded, the game loaded again; the mouse moved from a button onto the main panel's bare face,
// and the congratulation answered with No, which ends the game. The start sound and the music
// play on the way.
async function playToTheMillion(browser, base) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  page.on('pageerror', e => fail(`million: page error ${e.message}`));
  await page.goto(`${base}/index.html`);
  await expectWindow(page, 'form1', 'Введите имя:');
  await typeInto(page, controlSel('form1', 'Edit1'), 'zorvik');
  await page.click(controlSel('form1', 'Button2'));
  await page.click(controlSel('form1', 'Button1'));
  await page.waitForSelector('.popup .button', {visible: true, timeout: 20000});
  await page.keyboard.press('Enter');
  await expectWindow(page, 'main', 'ZIZAV-administrator');
  const sounds = await page.evaluate(() => Module.page.soundsStarted());
  if (!sounds.includes('intro.wav')) fail(`million: the start sound did not play (${sounds})`);
  await page.waitForFunction(() => Module.page.musicTime() > 0.5, {timeout: 20000})
    .catch(() => fail('million: the music does not play'));
  const number = async (form, name) =>
    Number(await page.$eval(controlSel(form, name), e => e.textContent || e.value));
  const openBank = async () => {
    await page.click(controlSel('main', 'Button4'));
    await expectWindow(page, 'bank', 'Банк');
  };
  const closeBank = async () => {
    await page.click(`${windowSel('bank')} .title .close`);
    await page.waitForSelector(windowSel('bank'), {hidden: true, timeout: 20000});
  };
  // The largest hard disk: the free space, 100000, grows into its "mb", which moves on.
  await page.click(controlSel('main', 'Button2'));
  await expectWindow(page, 'hard', 'ПОКУПКА ЖЕЛЕЗА');
  await page.click(controlSel('hard', 'BitBtn22'));
  await page.waitForSelector(windowSel('hard'), {hidden: true, timeout: 20000});
  if ((await number('main', 'free')) !== 100000) fail('million: the hard disk gave no 100000 mb');
  for (const [a, b] of await overlappingLabels(page)) {
    fail(`million: the label "${a}" runs into "${b}" after it on its line`);
  }
  await openBank();
  await typeInto(page, controlSel('bank', 'Edit1'), String(await number('main', 'money')));
  await page.click(controlSel('bank', 'Button1'));
  let closings = 0;
  while ((await number('bank', 'Label5')) + (await number('main', 'money')) < 1000000) {
    await closeBank();
    await openBank();
    ++closings;
  }
  const rest = 1000000 - (await number('main', 'money'));
  await typeInto(page, controlSel('bank', 'Edit2'), String(rest));
  await page.click(controlSel('bank', 'Button2'));
  await closeBank();
  const money = await number('main', 'money');
  if (money !== 1000000) fail(`million: after ${closings} closings of the bank the money is ${money}`);
  await saveAs(page, 'миллион.sav');
  await page.reload();
  await startGame(page, base);
  // The mouse rests on a button while the game is loaded by the keyboard (Ctrl+L), then moves
  // onto the panel's bare face: the million check.
  const button = await (await page.$(controlSel('main', 'Button1'))).boundingBox();
  await page.mouse.move(button.x + 10, button.y + 10);
  await pressCtrl(page, 'KeyL');
  await page.waitForSelector('.popup .files', {visible: true});
  await page.select('.popup .files', 'миллион.sav');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.popup', {hidden: true});
  const loaded = await number('main', 'money');
  if (loaded !== 1000000) fail(`million: the loaded game has ${loaded}, not 1000000`);
  await page.mouse.move(button.x - 3, button.y + 10, {steps: 4});
  await page.waitForSelector('.popup .button', {visible: true, timeout: 20000});
  const text = await page.$eval('.popup .message .text', e => e.textContent);
  if (!text.startsWith('Поздравляю вас вы набрали миллион')) fail(`million: the box says ${text}`);
  await page.screenshot({path: path.join(shotDir, 'million.png')});
  const [no] = await page.$$('xpath/.//div[contains(@class,"popup")]//button[.="Нет"]');
  await no.click();
  await page.waitForSelector('#screen.ended', {timeout: 20000})
    .catch(() => fail('million: No did not end the game'));
  await page.close();
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.log('SKIP: no chromium on PATH');
    process.exit(77);
  }
  fs.mkdirSync(shotDir, {recursive: true});
  const server = await serve({'/': pageDir, '/scenarios/': scenarioDir});
  const browser = await launch(chromium);
  try {
    await playScenarios(browser, server.base);
    await clickThrough(browser, server.base);
    await recordAndCheck(browser, server.base);
    await saveExportReload(browser, server.base);
    await playToTheMillion(browser, server.base);
  } catch (e) {
    fail(e.stack || String(e));
  } finally {
    await browser.close();
    server.close();
  }
  if (failures === 0) {
    console.log(`ok: ${names.join(' ')} play in the page as natively; clicks reach the shop; ` +
                'a recorded game passes its check; a saved game survives a reload and exports; ' +
                'a game is played to the million');
  }
  process.exit(failures === 0 ? 0 : 1);
}

main();
