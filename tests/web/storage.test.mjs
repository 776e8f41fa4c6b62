// The play folder in the browser's storage: a tab saves only the file it changed, so another tab
// cannot put an older copy back over it, and a save the browser refuses ends, is said on screen
// and leaves the saved file as it was.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  fullTotal, newContext, openPage, playToRating, press, savedFile, savedNames, settled,
  startBrowser, stopBrowser, toMenu, waitFor, web,
} from './browser.mjs';

const Rounds = Number(process.env.QUORVELLAN_ROUNDS || 200);

before(startBrowser);
after(stopBrowser);

// fame.txt's 80 lines with one game's best.
function fameWith(game, score) {
  const lines = [];
  for (let g = 1; g <= 40; ++g)
    lines.push(g === game ? String(score) : '', g === game ? '01-01-2026' : '');
  return lines.join('\r\n') + '\r\n';
}

// Puts a file into the play folder's storage as the program's own saves leave it.
const plant = (page, name, text) => page.evaluate(([name, text]) => new Promise((resolve, reject) => {
  const open = indexedDB.open('/play');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const transaction = open.result.transaction('FILE_DATA', 'readwrite');
    transaction.objectStore('FILE_DATA').put(
      { timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) },
      '/play/' + name);
    transaction.oncomplete = resolve;
    transaction.onabort = () => reject(transaction.error);
  };
}), [name, text]);

// The other tab's save is planted straight into storage, as the program's saves leave it, many
// times over while this tab saves panel.txt again and again: each must still be there after.
test('F2 pressed again and again in one tab never puts back an older fame.txt', async () => {
  const context = await newContext();
  const [toggling, other] = [await openPage(context), await openPage(context)];
  await waitFor(toggling, 'QUORVELLAN 1.22');
  await settled(toggling);
  let toggle = true;
  const toggles = (async () => {
    while (toggle) await toggling.keyboard.press('F2');
  })();
  const lost = [];
  for (let round = 1; round <= Rounds; ++round) {
    await plant(other, 'fame.txt', fameWith(1, round));
    await other.waitForTimeout(20);
    const fame = await savedFile(other, 'fame.txt');
    if (fame[0] !== String(round)) lost.push(`${round}: ${fame[0]}`);
  }
  toggle = false;
  await toggles;
  console.log(`bests put back by the other tab: ${lost.length} of ${Rounds}`);
  assert.deepEqual(lost, []);
  assert.ok((await savedFile(other, 'panel.txt'))[0].match(/^o(n|ff)$/));
  for (const page of [toggling, other]) assert.deepEqual(page.errors, []);
  await context.close();
});

// Chromium keeps to a quota set for the site only until the site's first write, so the storage
// is full from the start: the saved files are those of a first visit, none.
test('a save refused by a full storage ends, says NOT SAVED and keeps the old file', async () => {
  const context = await newContext();
  const page = await openPage(context);
  const session = await context.newCDPSession(page);
  await session.send('Storage.overrideQuotaForOrigin', { origin: web.origin, quotaSize: 1 });
  await toMenu(page);
  await playToRating(page, true, 2);
  const rating = await waitFor(page, 'NOT SAVED: history.csv, the review');
  assert.ok(rating.some((row) => row.trim() === "the browser's storage is full"), rating.join('\n'));
  await press(page, 'n');
  const rows = await waitFor(page, 'fame.txt NOT SAVED', 30000);
  assert.ok(rows.some((row) => row.includes("storage is full")), rows.join('\n'));
  assert.ok(rows.some((row) => row.includes(`${fullTotal(2)} was the highest score for game 2`)),
            rows.join('\n'));
  await press(page, 'm');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await session.send('Storage.overrideQuotaForOrigin', { origin: web.origin });
  for (const name of ['fame.txt', 'history.csv', 'panel.txt'])
    assert.equal(await savedFile(page, name), null, name);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Another tab finishing the same game in the same second has saved its review under the name
// this tab's review takes: here that is every name of the next three minutes, planted in storage
// after this tab started. Both reviews are kept.
test('a review another tab saved under the same name is kept beside this one', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await toMenu(page);
  const names = await page.evaluate(() => {
    const two = (n) => String(n).padStart(2, '0');
    const names = [];
    for (let s = 0; s < 180; ++s) {
      const t = new Date(Date.now() + 1000 * s);
      names.push(`reviews/${t.getFullYear()}-${two(t.getMonth() + 1)}-${two(t.getDate())}_` +
                 `${two(t.getHours())}-${two(t.getMinutes())}-${two(t.getSeconds())}_game02.pgn`);
    }
    return names;
  });
  for (const name of names) await plant(page, name, 'the other tab\'s review');
  await playToRating(page, true, 2);
  const saved = (await savedNames(page)).filter((key) => key.startsWith('/play/reviews/'));
  const own = saved.filter((key) => key.endsWith('_game02-2.pgn'));
  assert.equal(own.length, 1, saved.join(' '));
  assert.equal(saved.length, names.length + 1, saved.join(' '));
  for (const name of names) assert.deepEqual(await savedFile(page, name), ["the other tab's review"]);
  assert.deepEqual(page.errors, []);
  await context.close();
});
