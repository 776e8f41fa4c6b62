// The companion panel's own buttons and keys in the browser: after a wrong answer a click on its
// step button, and F4, move its small board on; neither reaches the program, whose question
// still waits.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  choices, firstGameQuestions, newContext, openGame, openPage, press, ready, sameSet, screenText,
  settled, startBrowser, stopBrowser, waitFor,
} from './browser.mjs';

before(startBrowser);
after(stopBrowser);

const panelPixels = (page) => page.evaluate(() => window.quorvellanPixels('panel').join(','));

// Waits until the panel's picture is no longer `before`.
async function panelChanged(page, before) {
  for (let i = 0; i < 100; ++i) {
    if ((await panelPixels(page)) !== before) return true;
    await page.waitForTimeout(50);
  }
  return false;
}

async function awaitChoices(page, candidates) {
  for (;;) {
    await settled(page);
    if (sameSet(choices(await screenText(page)), candidates)) return;
    await press(page, ' ');
  }
}

test('the panel steps its board on its own button and on F4, and the program never sees them', async () => {
  const context = await newContext();
  const page = await openPage(context);
  await waitFor(page, 'QUORVELLAN 1.22');
  const [first, second] = firstGameQuestions();
  await settled(page);
  await page.keyboard.press('F2');  // the page's: the title's wait goes on
  await press(page, 'n');
  await openGame(page);
  await awaitChoices(page, first.candidates);
  const shown = choices(await screenText(page));
  await press(page, String((shown.indexOf(first.candidates[0]) + 1) % 4 + 1));
  await awaitChoices(page, second.candidates);
  const screen = await screenText(page);
  let before = await panelPixels(page);
  await ready(page);
  const box = await page.locator('#panel').boundingBox();
  // The ">" button: the panel's row 22, columns 12 to 14.
  await page.mouse.click(box.x + 100.5 * box.width / 320, box.y + 301.5 * box.height / 350);
  assert.ok(await panelChanged(page, before), 'the click stepped the board');
  before = await panelPixels(page);
  await page.keyboard.press('F4');
  assert.ok(await panelChanged(page, before), 'F4 stepped it again');
  assert.deepEqual(await screenText(page), screen, 'the question still waits as it was');
  assert.deepEqual(page.errors, []);
  await context.close();
});
