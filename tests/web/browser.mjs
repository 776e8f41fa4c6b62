// What the browser tests share: Debian's Chromium with the site served on 127.0.0.1, pages whose
// console errors are collected, and the keys, clicks and waits that play the program.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

export const site = process.env.QUORVELLAN_WEB_DIR;
export const data = process.env.QUORVELLAN_DATA_DIR;
export const launchOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--no-first-run'],
};

// The server and the browser, once started.
export const web = { server: null, browser: null, origin: '' };

export async function startBrowser() {
  assert.ok(site && data, 'QUORVELLAN_WEB_DIR and QUORVELLAN_DATA_DIR must be set');
  web.server = await serve(site);
  web.origin = `http://127.0.0.1:${web.server.address().port}`;
  web.browser = await chromium.launch(launchOptions);
}

export async function stopBrowser() {
  await web.browser?.close();
  web.server?.close();
}

// A page of the site, with every console error collected.
export async function openPage(context, address = web.origin) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(address + '/');
  await page.waitForFunction(() => typeof window.quorvellanWaits === 'function');
  page.sent = 0;
  return page;
}

// A context whose every request that is not to the local server is aborted.
export async function newContext(options = { viewport: { width: 1280, height: 960 } }) {
  const context = await web.browser.newContext(options);
  await context.route('**/*', (route) =>
    route.request().url().startsWith(web.origin + '/') ? route.continue() : route.abort());
  return context;
}

// The screen as 25 text rows, read back from the program's visible page.
export const screenText = (page) => page.evaluate(() => window.quorvellanScreenText());

// Waits until a row of the screen holds the text (or matches the pattern).
export async function waitFor(page, text, timeout = 20000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const rows = await screenText(page).catch(() => null);  // null until the program runs
    if (rows && rows.some((row) => (text instanceof RegExp ? text.test(row) : row.includes(text))))
      return rows;
    if (Date.now() > deadline)
      assert.fail(`"${text}" never showed; the screen read:\n${(rows || []).join('\n')}`);
    await page.waitForTimeout(50);
  }
}

// Waits until the program has begun an input wait since the last key or click sent: the
// screen is then complete and every file written has reached IndexedDB.
export const settled = (page) =>
  page.waitForFunction((sent) => window.quorvellanWaits() > sent, page.sent ?? 0,
                       { polling: 10, timeout: 60000 });

// Waits as settled does before sending, so that nothing is sent while the program is busy
// (a wait discards keys typed before it).
export async function ready(page) {
  await settled(page);
  page.sent = await page.evaluate(() => window.quorvellanWaits());
}

export async function press(page, key) {
  await ready(page);
  await page.keyboard.press(key);
}

// Clicks the program's pixel (x, y) on the scaled canvas.
export async function click(page, x, y) {
  await ready(page);
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 350);
}

// The questions of a game of the catalogue's first page (row 1 by default): their candidates
// (the answer first) and points.
export function firstGameQuestions(row = 1) {
  const items = readFileSync(join(data, 'rategame.txt'), 'latin1').split(/,|\r\n/);
  const name = items[2 * (row - 1)].trim();
  const record = readFileSync(join(data, name), 'latin1').split('\r\n');
  return record.filter((line) => /^.{4}[1-9]/.test(line)).map((line) => ({
    candidates: [6, 10, 14, 18].map((at) => line.slice(at - 1, at + 3).trim() || '-'),
    points: Number(line[4]),
  }));
}

// The total of a game answered right throughout.
export const fullTotal = (row = 1) =>
  firstGameQuestions(row).reduce((sum, question) => sum + question.points, 0);

// The four choice texts on screen, slots 1 to 4.
export const choices = (rows) =>
  [1, 2, 3, 4].map((k) => (rows[2 * k - 1] || '').slice(7).replace(`(${k})`, '').trim());

export const sameSet = (a, b) => [...a].sort().join('|') === [...b].sort().join('|');

// From the title screen to the main menu.
export async function toMenu(page) {
  await waitFor(page, 'QUORVELLAN 1.22');
  await press(page, 'n');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
}

// From the main menu to the board of the game on a row of the first page (the highlighted
// first game by default), where the program waits before its first move.
export async function openGame(page, row = 1) {
  await press(page, '4');
  await waitFor(page, 'SELECT A GAME');
  for (let r = 1; r < row; ++r) await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await waitFor(page, 'CLICK OR PRESS ANY KEY TO CONTINUE');
}

// Plays the game on a row of the first page (the highlighted first game by default) to the
// rating screen; answers right when `right` is true. Answers alternate between digit keys and
// clicks on the choice buttons.
export async function playToRating(page, right, row = 1) {
  await openGame(page, row);
  let possible = 0, step = 0;
  for (const [index, question] of firstGameQuestions(row).entries()) {
    let slots;
    for (;;) {
      slots = choices(await screenText(page));
      if (sameSet(slots, question.candidates)) break;
      if (index === 0) await click(page, 400, 100 + (step++ % 2) * 100);
      await page.waitForTimeout(index === 0 ? 20 : 100);
    }
    const correct = slots.indexOf(question.candidates[0]) + 1;
    const slot = right ? correct : (correct % 4) + 1;
    if (index % 2 === 0) await press(page, String(slot));
    else await click(page, 100, 28 * slot - 4);
    possible += question.points;
    const rows = await waitFor(page, new RegExp(`/ ${possible}( |$)`));
    assert.ok(rows[10].includes(right ? ' Correct!' : 'Incorrect!'), rows[10]);
  }
  await waitFor(page, 'YOU HAVE FINISHED!', 120000);
  await press(page, 'n');
  return waitFor(page, 'RATING');
}

// A file of the play folder as the browser keeps it in IndexedDB, split into its lines; null
// when it holds none.
export const savedFile = (page, name) => page.evaluate((name) => new Promise((resolve, reject) => {
  const open = indexedDB.open('/play');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
    const get = store.get('/play/' + name);
    get.onerror = () => reject(get.error);
    get.onsuccess = () => resolve(get.result ?
      new TextDecoder('latin1').decode(get.result.contents).split('\r\n') : null);
  };
}), name);

// The names IndexedDB holds for the play folder.
export const savedNames = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('/play');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
    keys.onerror = () => reject(keys.error);
    keys.onsuccess = () => resolve(keys.result);
  };
}));
