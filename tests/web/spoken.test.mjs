// What the live region reads during a game, in order: after an answer the verdict with the
// engine's line behind the player's move and the game's, then each move the replay plays by
// itself, and only then the next question's choices.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  choices, data, firstGameQuestions, newContext, openGame, openPage, press, sameSet, screenText,
  settled, startBrowser, stopBrowser, waitFor,
} from './browser.mjs';

before(startBrowser);
after(stopBrowser);

// Every text the live region is given from now on, in order.
const startLog = (page) => page.evaluate(() => {
  window.spokenLog = [];
  if (window.spokenWatch) return;
  const region = document.getElementById('spoken');
  window.spokenWatch = new MutationObserver(() => window.spokenLog.push(region.textContent));
  window.spokenWatch.observe(region, { childList: true, characterData: true, subtree: true });
});
const spokenSoFar = async (page) => (await page.evaluate(() => window.spokenLog.join('\n')));

// The number of record lines the replay plays by itself between question `k` and the next
// (from 0) of the catalogue's first game.
function movesBetween(k) {
  const name = readFileSync(join(data, 'rategame.txt'), 'latin1').split('\r\n')[0].trim();
  const record = readFileSync(join(data, name), 'latin1').split('\r\n');
  const at = record.map((line, i) => (/^.{4}[1-9]/.test(line) ? i : -1)).filter((i) => i >= 0);
  return at[k + 1] - at[k] - 2;
}

async function awaitChoices(page, candidates) {
  for (;;) {
    await settled(page);
    if (sameSet(choices(await screenText(page)), candidates)) return;
    await press(page, ' ');
  }
}

const numberedMove = /^\d+\.(\.\.)?[KQRBNa-h0O]\S*$/;

test('after an answer the verdict and its lines are read, then the moves played, then the next choices', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  const [first, second, third] = firstGameQuestions();
  await press(page, 'n');
  await openGame(page);
  await awaitChoices(page, first.candidates);
  await startLog(page);
  const shown = choices(await screenText(page));
  const wrong = (shown.indexOf(first.candidates[0]) + 1) % 4 + 1;
  await press(page, String(wrong));
  await awaitChoices(page, second.candidates);
  const afterFirst = await spokenSoFar(page);
  const verdict = afterFirst.indexOf(`Question 1: wrong, 0 of ${first.points}.`);
  assert.ok(verdict >= 0, afterFirst);
  assert.ok(afterFirst.includes(`Your move: ${shown[wrong - 1]}?`), afterFirst);
  assert.ok(afterFirst.includes(`The game's: ${first.candidates[0]}!`), afterFirst);
  const nextChoices = afterFirst.indexOf(`(1) ${choices(await screenText(page))[0]}`);
  assert.ok(nextChoices > verdict, `the verdict before the next choices:\n${afterFirst}`);
  const between = (text, from, to) =>
    text.slice(from, to).split('\n').filter((line) => numberedMove.test(line.trim()));
  assert.equal(between(afterFirst, verdict, nextChoices).length, movesBetween(0), afterFirst);

  await startLog(page);
  const shownSecond = choices(await screenText(page));
  await press(page, String(shownSecond.indexOf(second.candidates[0]) + 1));
  await awaitChoices(page, third.candidates);
  const afterSecond = await spokenSoFar(page);
  const right = afterSecond.indexOf(`Question 2: right, ${second.points} of ${second.points}.`);
  assert.ok(right >= 0, afterSecond);
  const thirdChoices = afterSecond.indexOf(`(1) ${choices(await screenText(page))[0]}`);
  assert.ok(thirdChoices > right, afterSecond);
  assert.equal(between(afterSecond, right, thirdChoices).length, movesBetween(1), afterSecond);
  console.log(`read out after the first answer:\n${afterFirst}\n`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
