// Pictures of the browser page for docs/: the first game's first question with the companion
// panel shown, on a phone held upright and sideways, on a tablet (all three touch screens, with
// the tap keys) and in a desktop window.
// Usage: node bench/web_screenshots.mjs [SITE-FOLDER] [OUT-FOLDER]
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { serve } from '../tests/web/server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const folder = process.argv[2] || 'build-web/src/host/web';
const out = process.argv[3] || 'docs';
const shots = [
  { name: 'web-phone-upright.png', width: 390, height: 844, touch: true },
  { name: 'web-phone-sideways.png', width: 844, height: 390, touch: true },
  { name: 'web-tablet.png', width: 768, height: 1024, touch: true },
  { name: 'web-desktop.png', width: 1280, height: 800, touch: false },
];

const rows = (page) => page.evaluate(() => {
  try { return window.quorvellanScreenText(); } catch { return []; }
});
const waits = (page) => page.evaluate(() => window.quorvellanWaits?.() ?? 0);

// Presses the key once the program waits for one.
async function press(page, key) {
  const before = await waits(page);
  await page.waitForFunction((n) => window.quorvellanWaits?.() >= n, before);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.quorvellanWaits() > n, before);
}

const server = await serve(folder);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run'],
});
for (const shot of shots) {
  const context = await browser.newContext({
    viewport: { width: shot.width, height: shot.height }, deviceScaleFactor: 2,
    hasTouch: shot.touch, isMobile: shot.touch });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => (window.quorvellanWaits?.() ?? 0) > 0);
  await page.keyboard.press('F2');
  for (const key of ['n', '4', 'Enter']) await press(page, key);
  while (!(await rows(page)).some((row) => row.includes('(4)'))) await press(page, ' ');
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(out, shot.name) });
  console.log(`${join(out, shot.name)}: ${shot.width} x ${shot.height}`);
  await context.close();
}
await browser.close();
server.close();
