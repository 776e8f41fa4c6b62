// What the browser tests share: Chromium's options, a page of the site with its console errors
// collected, reading the program's screen back as text, and waiting for the program's input
// waits, so that nothing is sent while it is busy.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export const site = process.env.QUORVELLAN_WEB_DIR;
export const data = process.env.QUORVELLAN_DATA_DIR;
export const launchOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--no-first-run'],
};

// Lets the context reach the server at `origin` and nothing else.
export const onlyFrom = (context, origin) => context.route('**/*', (route) =>
  route.request().url().startsWith(origin + '/') ? route.continue() : route.abort());

// A page of the site at `address` (its folder, with any query), every console error collected.
export async function openPage(context, address) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(address);
  await page.waitForFunction(() => typeof window.quorvellanWaits === 'function');
  page.sent = 0;
  return page;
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

// Waits until the program has begun an input wait since the last key or tap sent: the screen is
// then complete and every file written has reached IndexedDB.
export const settled = (page) =>
  page.waitForFunction((sent) => window.quorvellanWaits() > sent, page.sent ?? 0,
                       { polling: 10, timeout: 60000 });

// Waits as settled does before sending (a wait discards keys typed before it).
export async function ready(page) {
  await settled(page);
  page.sent = await page.evaluate(() => window.quorvellanWaits());
}

// The questions of a game of the catalogue's first page (row 1 by default): their candidates
// (the answer first) and points.
export function gameQuestions(row = 1) {
  const items = readFileSync(join(data, 'rategame.txt'), 'latin1').split(/,|\r\n/);
  const name = items[2 * (row - 1)].trim();
  const record = readFileSync(join(data, name), 'latin1').split('\r\n');
  return record.filter((line) => /^.{4}[1-9]/.test(line)).map((line) => ({
    candidates: [6, 10, 14, 18].map((at) => line.slice(at - 1, at + 3).trim() || '-'),
    points: Number(line[4]),
  }));
}

// The four choice texts on screen, slots 1 to 4.
export const choices = (rows) =>
  [1, 2, 3, 4].map((k) => (rows[2 * k - 1] || '').slice(7).replace(`(${k})`, '').trim());

export const sameSet = (a, b) => [...a].sort().join('|') === [...b].sort().join('|');
