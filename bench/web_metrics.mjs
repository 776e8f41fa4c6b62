// Measures the browser page: download sizes (raw and gzipped), the time from loading the page to
// the title screen, and the main thread's busy share while the title screen waits.
// Usage: node bench/web_metrics.mjs [SITE-FOLDER [IDLE-SECONDS [TITLE-RUNS]]]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, waitForTitle } from './browser.mjs';

const folder = process.argv[2] || 'build-web/src/host/web';
const idleSeconds = Number(process.argv[3] || 10);
const titleRuns = Number(process.argv[4] || 5);

let raw = 0, zipped = 0;
for (const name of ['index.html', 'quorvellan.js', 'quorvellan.wasm', 'quorvellan.data']) {
  const bytes = readFileSync(join(folder, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length, zipped += gz;
  console.log(`${name.padEnd(16)} ${String(bytes.length).padStart(9)} bytes, ${String(gz).padStart(8)} gzipped`);
}
console.log(`${'all'.padEnd(16)} ${String(raw).padStart(9)} bytes, ${String(zipped).padStart(8)} gzipped`);

// The title from a first visit, in fresh pages of their own: the median of several, since the
// machine's other work spreads them.
const { server, browser, page, url } = await openBrowser(folder);
const titles = [];
for (let run = 0; run < titleRuns; ++run) {
  const fresh = run === 0 ? page : await browser.newPage({ viewport: { width: 1280, height: 960 } });
  const started = Date.now();
  await fresh.goto(url);
  await waitForTitle(fresh);
  titles.push(Date.now() - started);
  if (fresh !== page) await fresh.close();
}
const sorted = [...titles].sort((a, b) => a - b);
console.log(`title screen after ${sorted[sorted.length >> 1]} ms (median of ${titles.join(', ')})`);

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
