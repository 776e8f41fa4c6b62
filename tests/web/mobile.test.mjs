// The web page on a phone, in Chromium's mobile emulation (a touch screen, 390 x 844 upright and
// 844 x 390 sideways): where the screen, the panel and the tap keys go, what a tap sends, a whole
// game played with taps alone, and the page installed as an app that starts offline and keeps
// the hall of fame after it is closed and opened again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';
import {
  choices, data, firstGameQuestions, launchOptions, newContext, openPage, ready, sameSet,
  savedFile, screenText, settled, site, startBrowser, stopBrowser, waitFor,
} from './browser.mjs';

const upright = { width: 390, height: 844 }, sideways = { width: 844, height: 390 };
const phone = (viewport) => ({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });

before(startBrowser);
after(stopBrowser);

async function phonePage(viewport = upright) {
  const page = await openPage(await newContext(phone(viewport)));
  await waitFor(page, 'QUORVELLAN 1.22');
  return page;
}

const tapKey = (page) => page.locator('#keys button');

// Taps the key named so (its aria-label) once the program waits. The panel's key is the page's:
// the program's wait goes on through it.
async function tap(page, name) {
  if (name === 'Panel') await settled(page);
  else await ready(page);
  await page.locator(`#keys button[aria-label="${name}"]`).tap();
}

// Taps the program's pixel (x, y) on the screen, once the program waits.
async function tapScreen(page, x, y) {
  await ready(page);
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 350);
}

// Gives the page a window of the size and waits until the page has laid itself out in it.
async function turn(page, viewport) {
  await page.setViewportSize(viewport);
  await page.waitForFunction(({ width, height }) => innerWidth === width && innerHeight === height,
                             viewport);
  await page.evaluate(() => new Promise((laidOut) =>  // after the resize event's frame
    requestAnimationFrame(() => requestAnimationFrame(laidOut))));
}

const boxOf = (locator) => locator.boundingBox();
const apart = (a, b) =>
  a.x + a.width <= b.x + 0.01 || b.x + b.width <= a.x + 0.01 ||
  a.y + a.height <= b.y + 0.01 || b.y + b.height <= a.y + 0.01;

// The screen, the panel when shown and each key, laid out in the viewport: none covers another,
// all are inside, each key takes a finger. Upright the screen spans the top and the panel comes
// below it, above the keys; sideways the panel stands beside the screen.
test('the screen, the panel and every key keep apart in each shape of window', async () => {
  const page = await phonePage();
  const windows = [
    [390, 844, 'upright'], [844, 390, 'sideways'], [360, 640, 'upright'], [640, 360, 'sideways'],
    [320, 568, 'upright'], [768, 1024, 'upright'], [1024, 768, 'sideways'], [915, 412, 'sideways'],
  ];
  for (const panelShown of [false, true]) {
    if (panelShown) {
      await tap(page, 'Panel');
      await page.waitForFunction(() => !document.getElementById('panel').hidden);
    }
    for (const [width, height, held] of windows) {
      await turn(page, { width, height });
      const where = `${width} x ${height}${panelShown ? ' with the panel' : ''}`;
      const screen = await boxOf(page.locator('#screen'));
      const panel = panelShown ? await boxOf(page.locator('#panel')) : null;
      const keys = [];
      for (const key of await tapKey(page).all()) keys.push(await boxOf(key));
      assert.equal(keys.length, 16, where);
      const named = [['screen', screen], ...(panel ? [['panel', panel]] : []),
                     ...keys.map((box, i) => [`key ${i + 1}`, box])];
      for (const [name, box] of named) {
        assert.ok(box.x >= -0.01 && box.y >= -0.01 && box.x + box.width <= width + 0.01 &&
                  box.y + box.height <= height + 0.01, `${where}: ${name} ${JSON.stringify(box)}`);
      }
      for (const [i, [one, a]] of named.entries())
        for (const [other, b] of named.slice(i + 1))
          assert.ok(apart(a, b), `${where}: ${one} ${JSON.stringify(a)} covers ${other} ${JSON.stringify(b)}`);
      for (const [i, key] of keys.entries())
        assert.ok(key.width >= 44 && key.height >= 44, `${where}: key ${i + 1} ${JSON.stringify(key)}`);
      assert.ok(Math.abs(screen.width * 3 / 4 - screen.height) < 0.5, `${where}: ${JSON.stringify(screen)}`);
      if (held === 'upright') {
        assert.ok(screen.y < 0.01 && Math.abs(screen.width - width) < 0.01, `${where}: ${JSON.stringify(screen)}`);
        const foot = panel ? panel.y + panel.height : screen.y + screen.height;
        if (panel) assert.ok(panel.y >= screen.y + screen.height - 0.01, `${where}: panel below`);
        assert.ok(keys.every((key) => key.y >= foot - 0.01), `${where}: the keys at the foot`);
      } else if (panel) {
        assert.ok(panel.x >= screen.x + screen.width - 0.01 && Math.abs(panel.height - screen.height) < 0.5,
                  `${where}: the panel beside ${JSON.stringify([screen, panel])}`);
      }
    }
  }
  assert.equal(await page.locator('#panel-button').isVisible(), false, 'the Panel key stands for it');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// One tap is one press, on a key and on the screen alike; and the keys that no screen here
// names by its letter still reach the program: before the first question every key plays a move.
test('a tap is one press; each key reaches the program', async () => {
  const page = await phonePage();
  const hints = readFileSync(join(data, 'hints.txt'), 'latin1').split('\r\n');
  await tap(page, 'Next');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await tapScreen(page, 300, 104);  // HINTS
  await waitFor(page, hints[0].trim());
  await tap(page, 'Next');
  await waitFor(page, hints[20].trim());
  await page.waitForTimeout(1500);  // time for a second page turn, had the tap been taken twice
  assert.ok(!(await screenText(page)).some((row) => row.includes(hints[40].trim())), 'one page');
  await tapScreen(page, 400, 342);  // Next on the command bar
  await waitFor(page, hints[40].trim());
  await page.waitForTimeout(1500);
  assert.ok(!(await screenText(page)).some((row) => row.includes('CLICK ON YOUR CHOICE')), 'one page');
  await tap(page, 'R');  // Next too: the document ends
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await tap(page, '2');
  await waitFor(page, readFileSync(join(data, 'notation.txt'), 'latin1').split('\r\n')[0].trim());
  await tap(page, 'Main');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await tap(page, '4');
  const list = await waitFor(page, 'SELECT A GAME');
  await tap(page, 'Down');
  await settled(page);
  assert.equal(await page.locator('#spoken').textContent(), list[2].trim(), 'the highlight moved down');
  await tap(page, 'Enter');
  await waitFor(page, 'CLICK OR PRESS ANY KEY TO CONTINUE');
  await tap(page, 'Yes');
  await waitFor(page, / 1\.\S+/);
  await tap(page, 'Left');
  await waitFor(page, / 1\.\S+ +\S+/);
  await tap(page, 'Right');
  await waitFor(page, / 2\.\S+/);
  await tap(page, 'Up');
  await waitFor(page, / 2\.\S+ +\S+/);
  await tap(page, 'Exit');
  await page.waitForSelector('#ended:not([hidden])');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Plays the first game to the hall of fame with taps alone: the keys and the screen by turns,
// the phone turned sideways at the second question and upright again at the third.
async function playByTaps(page) {
  await tap(page, 'Next');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await tapScreen(page, 300, 132);  // PLAY
  await waitFor(page, 'SELECT A GAME');
  await tap(page, 'Down');
  await tap(page, 'Up');
  await tap(page, 'Enter');
  await waitFor(page, 'CLICK OR PRESS ANY KEY TO CONTINUE');
  await tap(page, 'Panel');
  await page.waitForFunction(() => !document.getElementById('panel').hidden);
  let possible = 0, step = 0;
  for (const [index, question] of firstGameQuestions().entries()) {
    if (index === 1) await turn(page, sideways);
    if (index === 2) await turn(page, upright);
    let slots;
    for (;;) {
      slots = choices(await screenText(page));
      if (sameSet(slots, question.candidates)) break;
      if (index === 0) {
        if (step++ % 2) await tap(page, 'Space');
        else await tapScreen(page, 400, 150);
      }
      await page.waitForTimeout(index === 0 ? 20 : 100);
    }
    const slot = slots.indexOf(question.candidates[0]) + 1;
    if (index % 2 === 0) await tap(page, String(slot));
    else await tapScreen(page, 100, 28 * slot - 4);
    possible += question.points;
    const rows = await waitFor(page, new RegExp(`/ ${possible}( |$)`));
    assert.ok(rows[10].includes(' Correct!'), rows[10]);
  }
  await waitFor(page, 'YOU HAVE FINISHED!', 120000);
  await tap(page, 'Next');
  await waitFor(page, 'RATING');
  await tapScreen(page, 420, 342);  // Next on the command bar
  await settled(page);  // the hall of fame is shown before fame.txt has been saved
  const fame = await waitFor(page, 'HALL OF FAME of');
  return { fame, total: possible };
}

// As an app on the phone's home screen: installable, full screen where the browser allows it,
// in the orientation the phone is held. The app is closed after a game played by taps and opened
// again with the server gone: it starts offline, with the best score kept.
test('installed on a phone: a whole game by taps, then closed and opened again offline', async () => {
  const own = await serve(site);
  const address = `http://127.0.0.1:${own.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), 'quorvellan-phone-'));
  const open = async () => {
    const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...phone(upright) });
    await context.route('**/*', (route) =>
      route.request().url().startsWith(address + '/') ? route.continue() : route.abort());
    return context;
  };
  let context = await open();
  let page = await openPage(context, address);
  await waitFor(page, 'QUORVELLAN 1.22');
  await page.waitForFunction(async () =>
    Boolean((await navigator.serviceWorker.getRegistration())?.active), null, { timeout: 20000 });
  const manifest = await page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.deepEqual([manifest.display_override, manifest.orientation], [['fullscreen', 'standalone'], 'any']);
  const session = await context.newCDPSession(page);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const { fame, total } = await playByTaps(page);
  assert.ok(fame.some((row) => row.includes(`${total} was the highest score for game 1`)), fame.join('\n'));
  assert.deepEqual(page.errors, []);
  await context.close();
  own.closeAllConnections();
  await new Promise((resolve) => own.close(resolve));

  context = await open();
  await context.setOffline(true);
  page = await openPage(context, address);
  await waitFor(page, 'QUORVELLAN 1.22');
  assert.equal((await savedFile(page, 'fame.txt'))[0].trim(), String(total));
  assert.equal(await page.locator('#panel').isVisible(), true, 'the panel as it was left');
  await tap(page, 'Next');
  await waitFor(page, 'CLICK ON YOUR CHOICE');
  await tap(page, '1');
  await waitFor(page, readFileSync(join(data, 'rateintr.txt'), 'latin1').split('\r\n')
    .map((line) => line.trim()).find(Boolean));
  const [screen, key] = [await boxOf(page.locator('#screen')), await boxOf(tapKey(page).first())];
  assert.ok(Math.abs(screen.width - upright.width) < 0.01 && key.y >= screen.y + screen.height,
            JSON.stringify([screen, key]));
  assert.deepEqual(page.errors, []);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});
