// Measures the browser page: download sizes (raw and gzipped), the time from loading the page to
// the title screen, and the main thread's busy share while the title screen waits.
// Usage: node bench/web_metrics.mjs build-web/src/host/web
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';
import { serve } from '../tests/web/server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const folder = process.argv[2] || 'build-web/src/host/web';
const idleSeconds = Number(process.argv[3] || 10);

let raw = 0, zipped = 0;
for (const name of ['index.html', 'quorvellan.js', 'quorvellan.wasm', 'quorvellan.data']) {
  const bytes = readFileSync(join(folder, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length, zipped += gz;
  console.log(`${name.padEnd(16)} ${String(bytes.length).padStart(9)} bytes, ${String(gz).padStart(8)} gzipped`);
}
console.log(`${'all'.padEnd(16)} ${String(raw).padStart(9)} bytes, ${String(zipped).padStart(8)} gzipped`);

const server = await serve(folder);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--no-first-run'],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 960 } });
const started = Date.now();
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForFunction(() => {
  try { return window.quorvellanScreenText().some((row) => row.includes('QUORVELLAN')); }
  catch { return false; }
}, null, { polling: 10 });
console.log(`title screen after ${Date.now() - started} ms`);

const cdp = await page.context().newCDPSession(page);
await cdp.send('Performance.enable');
const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
  .find((metric) => metric.name === 'TaskDuration').value;
const before = await busy();
await page.waitForTimeout(idleSeconds * 1000);
const share = (await busy() - before) / idleSeconds;
console.log(`main thread busy ${(100 * share).toFixed(1)} % while the title screen waits`);
await browser.close();
server.close();
