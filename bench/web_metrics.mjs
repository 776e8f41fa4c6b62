// Measures the browser page: download sizes (raw and gzipped), the time from loading the page to
// the title screen, and the main thread's busy share while the title screen waits.
// Usage: node bench/web_metrics.mjs build-web/src/host/web
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, waitForTitle } from './browser.mjs';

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

const { server, browser, page, url } = await openBrowser(folder);
const started = Date.now();
await page.goto(url);
await waitForTitle(page);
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
