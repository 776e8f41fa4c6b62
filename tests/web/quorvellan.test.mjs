// The web page in Debian's Chromium: title, menu, documents, one whole game, the hall of fame
// after a reload. Every request that is not to the local server is aborted; any console error
// fails the test.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import {
  copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';
import {
  choices, click, data, firstGameQuestions, launchOptions, newContext, openGame, openPage,
  playToRating, press, ready, sameSet, savedFile, savedNames, screenText, settled, site,
  startBrowser, stopBrowser, waitFor,
} from './browser.mjs';

before(startBrowser);
after(stopBrowser);

// A key of the keypad as the browser reports it: with NumLock off the 2 comes as ArrowDown with
// the code Numpad2, with NumLock on as the digit.
async function pressKeypad(page, key, code, keyCode) {
  await ready(page);
  page.cdp ??= await page.context().newCDPSession(page);
  const text = key.length === 1 ? key : undefined;
  for (const type of ['keyDown', 'keyUp'])
    await page.cdp.send('Input.dispatchKeyEvent',
                        { type, key, code, windowsVirtualKeyCode: keyCode, location: 3, text });
}

// The first line of a shipped document that has any text.
const firstLine = (name) =>
  readFileSync(join(data, name), 'latin1').split('\r\n').map((line) => line.trim()).find(Boolean);

// Plays the highlighted first game to the hall of fame, as playToRating does.
async function playFirstGame(page, right) {
  await playToRating(page, right);
  await press(page, 'n');
  await settled(page);  // the hall of fame is shown before fame.txt has been saved
  return waitFor(page, 'HALL OF FAME of');
}

// fame.txt as the browser keeps it in IndexedDB, split into its lines.
const savedFame = (page) => savedFile(page, 'fame.txt');

test('title, menu and documents by keys and clicks', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await press(page, '1');
  await waitFor(page, firstLine('rateintr.txt'));
  await press(page, 'm');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await click(page, 300, 70);  // NOTATION
  await waitFor(page, firstLine('notation.txt'));
  await click(page, 300, 342);  // Main, the second slot of a three-button bar
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the keypad arrows with NumLock off move the highlight; with NumLock on it types digits',
     async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await press(page, '4');
  await waitFor(page, 'SELECT A GAME');
  await pressKeypad(page, 'ArrowDown', 'Numpad2', 40);
  await pressKeypad(page, 'ArrowDown', 'Numpad2', 40);
  await pressKeypad(page, 'ArrowUp', 'Numpad8', 38);
  await pressKeypad(page, 'ArrowDown', 'Numpad2', 40);
  await pressKeypad(page, '2', 'Numpad2', 98);  // a digit: the highlight stays on game 3
  await press(page, 'Enter');
  const rows = await waitFor(page, 'CLICK OR PRESS ANY KEY TO CONTINUE');
  assert.ok(rows.some((row) => row.trim() === 'Dufresne'), rows.join('\n'));  // Anderssen-Dufresne
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A click that comes and goes while the program shows a pressed button is gone by the next
// wait: a double click on Next turns one page of the hints, not two.
test('a double click on Next turns one page', async () => {
  const context = await newContext();
  const page = await openPage(context);
  const hints = readFileSync(join(data, 'hints.txt'), 'latin1').split('\r\n');
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await press(page, '3');
  await waitFor(page, hints[0]);
  await ready(page);
  const box = await page.locator('#screen').boundingBox();
  const x = box.x + 400.5 * box.width / 640, y = box.y + 342.5 * box.height / 350;
  await page.mouse.click(x, y);
  await page.waitForTimeout(100);
  await page.mouse.click(x, y);
  await page.waitForTimeout(2000);  // time for a second page turn, had the click been kept
  const rows = await waitFor(page, hints[20].trim());
  assert.ok(!rows.some((row) => row.includes(hints[40].trim())), rows.join('\n'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a whole game to the hall of fame, kept after a reload', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  const total = firstGameQuestions().reduce((sum, question) => sum + question.points, 0);
  const fame = await playFirstGame(page, true);
  assert.ok(fame.some((row) => row.includes(`${total} was the highest score for game 1`)),
            fame.join('\n'));
  await page.reload();
  await page.waitForFunction(() => typeof window.quorvellanWaits === 'function');
  page.sent = 0;
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  const again = await playFirstGame(page, false);
  assert.ok(!again.some((row) => row.includes('was the highest score')), again.join('\n'));
  assert.ok(again.some((row) => new RegExp(`game 1 +${total} `).test(row)), again.join('\n'));
  await press(page, 'x');
  await page.waitForSelector('#ended:not([hidden])');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Each tab holds the play folder in memory: the tab that saves second must first read what the
// other saved, so both bests are kept.
test('two tabs finishing their games at once keep both bests', async () => {
  const context = await newContext();
  const tabs = [await openPage(context), await openPage(context)];
  for (const page of tabs) {
    await waitFor(page, 'QUORVELLAN 1.22');
    await press(page, 'n');
    await waitFor(page, 'CLICK ON YOUR CHOICE');
  }
  await playToRating(tabs[0], true, 1);
  await playToRating(tabs[1], true, 2);
  await Promise.all(tabs.map(ready));
  await Promise.all(tabs.map((page) => page.keyboard.press('n')));
  await Promise.all(tabs.map(settled));
  const totals = [1, 2].map((row) =>
    firstGameQuestions(row).reduce((sum, question) => sum + question.points, 0));
  for (const [index, page] of tabs.entries()) {
    const rows = await waitFor(page, 'HALL OF FAME of');
    assert.ok(rows.some((row) => row.includes(`${totals[index]} was the highest score for game ${index + 1}`)),
              rows.join('\n'));
    assert.ok(!rows.some((row) => row.includes('NOT SAVED')), rows.join('\n'));
  }
  const fame = await savedFame(tabs[0]);
  assert.equal(fame[0].trim(), String(totals[0]), fame.join('|'));
  assert.equal(fame[2].trim(), String(totals[1]), fame.join('|'));
  for (const page of tabs) assert.deepEqual(page.errors, []);
  await context.close();
});

// How much of the page the browser shows as the program drew it: the screenshot's colour at the
// centre of each page pixel's place in the view, against the page's colour there (read from the
// canvas, which holds the page at whole multiples).
async function likeness(page) {
  const box = await page.locator('#screen').boundingBox();
  const shot = (await page.screenshot({ clip: box })).toString('base64');
  return page.evaluate(async (shot) => {
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const pixels = (source) => {
      const canvas = new OffscreenCanvas(source.width, source.height);
      const context = canvas.getContext('2d');
      context.drawImage(source, 0, 0);
      return context.getImageData(0, 0, source.width, source.height).data;
    };
    const screen = document.getElementById('screen');
    const [seen, drawn] = [pixels(bitmap), pixels(screen)];
    const at = (image, x, y) =>
      4 * (Math.floor((y + 0.5) * image.height / 350) * image.width +
           Math.floor((x + 0.5) * image.width / 640));
    let same = 0, total = 0;
    for (let y = 0; y < 350; y += 3) {
      for (let x = 0; x < 640; x += 3, ++total) {
        const s = at(bitmap, x, y), d = at(screen, x, y);
        same += Math.abs(seen[s] - drawn[d]) + Math.abs(seen[s + 1] - drawn[d + 1]) +
                Math.abs(seen[s + 2] - drawn[d + 2]) < 24;
      }
    }
    return same / total;
  }, shot);
}

// The canvas fills the window at 4:3, not only at whole multiples of 640 x 480: the page is
// drawn at the next whole multiple and smoothed down to the view, so it stays crisp at any size,
// and a click reaches the pixel under it.
test('the page fills any window at 4:3, crisp', async () => {
  const windows = [[1280, 800, 1], [1366, 657, 1], [800, 600, 1.5], [700, 900, 1], [1920, 1080, 2]];
  for (const [width, height, scale] of windows) {
    const context = await newContext({ viewport: { width, height }, deviceScaleFactor: scale });
    const page = await openPage(context);
    const size = `${width} x ${height} at ${scale}`;
    await waitFor(page, 'QUORVELLAN 1.22');
    await settled(page);
    const box = await page.locator('#screen').boundingBox();
    const view = Math.min(width, height * 4 / 3);
    assert.ok(Math.abs(box.width - view) < 1 && Math.abs(box.height - view * 3 / 4) < 1,
              `${size}: ${JSON.stringify(box)}`);
    assert.ok(Math.abs(2 * box.x + box.width - width) < 2 &&
              Math.abs(2 * box.y + box.height - height) < 2, `${size}: ${JSON.stringify(box)}`);
    const drawn = await page.locator('#screen').evaluate((canvas) => [canvas.width, canvas.height]);
    assert.deepEqual(drawn, [640 * Math.ceil(view * scale / 640),
                             350 * Math.ceil(view * 3 / 4 * scale / 350)], size);
    const shown = await likeness(page);
    assert.ok(shown > 0.97, `${size}: ${shown}`);
    await press(page, 'n');
    await waitFor(page, 'CLICK ON YOUR CHOICE');
    await click(page, 300, 70);  // NOTATION
    await waitFor(page, firstLine('notation.txt'));
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

// The companion panel and the live region. The runner's snapshots of the same moments are the
// desktop's pixels: the browser must show exactly those.
const headless = process.env.QUORVELLAN_HEADLESS ||
  fileURLToPath(new URL('../../build/src/host/headless/quorvellan-headless', import.meta.url));

// The runner's snapshot after the script, in a scratch copy of the shipped games with the files
// given, as RGB bytes and its width.
function runnerShot(script, files = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'quorvellan-web-'));
  try {
    for (const name of readdirSync(data)) copyFileSync(join(data, name), join(folder, name));
    for (const [name, text] of Object.entries(files)) writeFileSync(join(folder, name), text);
    writeFileSync(join(folder, 'script.txt'), script + 'snap shot\n');
    spawnSync(headless, ['script.txt'], { cwd: folder });
    const rgb = execFileSync('convert', [join(folder, 'shot.png'), '-depth', '8', 'rgb:-']);
    return { rgb, width: rgb.length / 3 / 350 };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The pixels the browser drew for the screen and the panel, against the runner's: the count of
// pixels that differ (0 when they are the same).
async function differingPixels(page, shot) {
  const screen = await page.evaluate(() => window.quorvellanPixels('screen'));
  const panel = await page.evaluate(() => window.quorvellanPixels('panel'));
  let differ = 0;
  for (let y = 0; y < 350; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      const drawn = x < 640 ? screen : panel, at = 4 * (y * (x < 640 ? 640 : 320) + x % 640);
      const want = 3 * (y * shot.width + x);
      for (let c = 0; c < 3; ++c) differ += drawn[at + c] !== shot.rgb[want + c] ? 1 : 0;
    }
  }
  return differ;
}

const panelShown = (page) => page.locator('#panel').isVisible();

// From the title screen to the first game's board, where the program waits before its first move.
async function openFirstGame(page) {
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await openGame(page);
}

test('F2 and the Panel button show the panel beside the screen, as the desktop draws it', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  await openFirstGame(page);
  assert.equal(await panelShown(page), false, 'hidden at first');
  // Before the first question every key plays a move: F2 must not be one of them.
  await settled(page);
  const waits = await page.evaluate(() => window.quorvellanWaits());
  await page.keyboard.press('F2');
  await page.waitForFunction(() => !document.getElementById('panel').hidden);
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('panel').hidden);
  await page.click('#panel-button');
  await page.waitForFunction(() => !document.getElementById('panel').hidden);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.quorvellanWaits()), waits, 'no key reached a wait');
  assert.ok(!(await screenText(page))[1].includes('1.e4'), 'no move was played');
  await press(page, ' ');
  await waitFor(page, ' 1.e4');
  await press(page, ' ');
  await waitFor(page, /1\.e4 +e5/);
  await settled(page);
  const box = await page.locator('#screen').boundingBox();
  const beside = await page.locator('#panel').boundingBox();
  assert.ok(Math.abs(beside.x - (box.x + box.width)) < 1 && Math.abs(beside.width * 2 - box.width) < 1 &&
            Math.abs(beside.height - box.height) < 1, JSON.stringify([box, beside]));
  const shot = runnerShot('panel on\nkey n\nkey 4\nkey enter\nkey space\nkey space\n');
  assert.equal(shot.width, 960);
  assert.equal(await differingPixels(page, shot), 0);
  // Shown is remembered in the play folder.
  await page.reload();
  await page.waitForFunction(() => typeof window.quorvellanWaits === 'function');
  page.sent = 0;
  await waitFor(page, 'QUORVELLAN 1.22');
  await settled(page);
  assert.equal(await panelShown(page), true, 'still shown after a reload');
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('panel').hidden);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('after three finished games the panel shows their history, as the desktop draws it', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  await page.keyboard.press('F2');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  const total = firstGameQuestions().reduce((sum, question) => sum + question.points, 0);
  for (const right of [true, false, true]) {
    await playFirstGame(page, right);
    await press(page, 'm');
    await waitFor(page, 'CLICK ON YOUR CHOICE');
  }
  await settled(page);
  const title = readFileSync(join(data, 'rategame.txt'), 'latin1').split('\r\n')[1]
    .slice(2, -4).trim().split(/ +/).join(' ');
  let history = 'date,game,title,score,possible,band\r\n';
  for (const score of [total, 0, total]) history += `2026-01-01T10:00:00,1,${title},${score},${total},x\r\n`;
  const shot = runnerShot('panel on\nkey n\n', { 'history.csv': history });
  assert.equal(await differingPixels(page, shot), 0);
  // The records are in the play folder, in IndexedDB: three lines of history, three reviews.
  const saved = await savedNames(page);
  assert.equal(saved.filter((key) => /^\/play\/reviews\/.*_game01\.pgn$/.test(key)).length, 3,
               saved.join(' '));
  assert.ok(saved.includes('/play/history.csv'), saved.join(' '));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the screen is read out in a live region: a new screen whole, a changed row alone', async () => {
  const context = await newContext();
  const page = await openPage(context);
  const spoken = () => page.locator('#spoken').textContent();
  await waitFor(page, 'QUORVELLAN 1.22');
  await settled(page);
  assert.equal(await page.locator('#spoken').getAttribute('aria-live'), 'polite');
  const title = (await screenText(page)).map((row) => row.trim()).filter(Boolean).join('\n');
  assert.equal(await spoken(), title);
  assert.ok(title.startsWith('QUORVELLAN 1.22\nA chess self-assessment quiz'), title);
  // In the catalogue the highlight is a colour: the game it moves onto is read out.
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await press(page, '4');
  await waitFor(page, 'SELECT A GAME');
  await settled(page);
  const second = (await screenText(page))[2].trim();
  await press(page, 'ArrowDown');
  await settled(page);
  assert.equal(await spoken(), second, 'the game the highlight moved onto');
  await press(page, 'ArrowUp');
  await settled(page);
  assert.equal(await spoken(), (await screenText(page))[1].trim());
  await press(page, 'm');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await openGame(page);
  await press(page, ' ');
  await waitFor(page, ' 1.e4');
  await settled(page);
  assert.equal(await spoken(), '1.e4', 'the one row that changed');
  const question = firstGameQuestions()[0];
  for (;;) {
    if (sameSet(choices(await screenText(page)), question.candidates)) break;
    await press(page, ' ');
  }
  await settled(page);
  const text = await spoken();
  for (const [k, candidate] of choices(await screenText(page)).entries())
    assert.ok(text.includes(`(${k + 1}) ${candidate}`), text);
  assert.ok(text.includes('CLICK ON CHOICE'), text);
  console.log(`read out at the title:\n${title}\n\nread out at the first question:\n${text}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// After one visit the page plays offline: its service worker keeps the site, so a reload with
// the server gone (and the browser offline) still shows the title screen and plays on. The
// browser finds the page installable as an app; it offers that only outside incognito windows,
// so this test has a browser profile of its own.
test('the page installs as an app and plays offline after one visit', async () => {
  const own = await serve(site);
  const address = `http://127.0.0.1:${own.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), 'quorvellan-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    ...launchOptions, viewport: { width: 1280, height: 960 } });
  await context.route('**/*', (route) =>
    route.request().url().startsWith(address + '/') ? route.continue() : route.abort());
  const page = await openPage(context, address);
  await waitFor(page, 'QUORVELLAN 1.22');
  await page.waitForFunction(async () =>
    Boolean((await navigator.serviceWorker.getRegistration())?.active), null, { timeout: 20000 });
  const manifest = await page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.display, 'standalone');
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['32x32', '192x192', '512x512']);
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  own.closeAllConnections();
  await new Promise((resolve) => own.close(resolve));
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => typeof window.quorvellanWaits === 'function');
  page.sent = 0;
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await press(page, '1');
  await waitFor(page, firstLine('rateintr.txt'));
  assert.deepEqual(page.errors, []);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});
