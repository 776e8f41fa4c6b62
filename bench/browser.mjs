// What the browser benchmarks share: the page served from its folder in Chromium, and the wait
// for the title screen.
import { createRequire } from 'node:module';
import { serve } from '../tests/web/server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

// Serves FOLDER and starts Chromium without the background work that would blur a measurement.
export async function openBrowser(folder) {
  const server = await serve(folder);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  });
  const page = await browser.newPage({ viewport: { width: 1280, height: 960 } });
  return { server, browser, page, url: `http://127.0.0.1:${server.address().port}/` };
}

// Resolves once the title screen shows.
export async function waitForTitle(page) {
  await page.waitForFunction(() => {
    try { return window.quorvellanScreenText().some((row) => row.includes('QUORVELLAN')); }
    catch { return false; }
  }, null, { polling: 10 });
}
