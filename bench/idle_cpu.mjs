// Processor time the browser page takes while the game waits, as a share of one core: on the
// title screen (10 s) and while game 10 plays its own moves after the first answer (6 s). Shown
// three ways: the page's main thread busy (the performance metrics' TaskDuration), the page's
// renderer process and all of Chromium's processes (their processor time as Chromium counts it).
// Usage: node bench/idle_cpu.mjs [WEB_DIR]   (bench/idle_cpu.sh browser runs it)
import { openBrowser, waitForTitle } from './browser.mjs';

const folder = process.argv[2] || 'build-web/src/host/web';

const { server, browser, page, url } = await openBrowser(folder);
const cdp = await page.context().newCDPSession(page);
const system = await browser.newBrowserCDPSession();
await cdp.send('Performance.enable');
await page.goto(url);
await waitForTitle(page);

const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
  .find((metric) => metric.name === 'TaskDuration').value;
// Processor seconds of the renderer processes and of all processes.
async function processTimes() {
  const { processInfo } = await system.send('SystemInfo.getProcessInfo');
  const sum = (list) => list.reduce((total, p) => total + p.cpuTime, 0);
  return { renderer: sum(processInfo.filter((p) => p.type === 'renderer')), all: sum(processInfo) };
}

async function share(seconds, label) {
  const [b0, p0, t0] = [await busy(), await processTimes(), Date.now()];
  await page.waitForTimeout(seconds * 1000);
  const [b1, p1, t1] = [await busy(), await processTimes(), Date.now()];
  const s = (t1 - t0) / 1000, percent = (x) => (100 * x / s).toFixed(3);
  console.log(`browser ${label}: main thread busy ${percent(b1 - b0)} %, renderer ` +
              `${percent(p1.renderer - p0.renderer)} %, all processes ${percent(p1.all - p0.all)} % ` +
              `of one core over ${s.toFixed(1)} s`);
}

// Sends a key once the program waits again since the last one (a wait discards earlier keys).
let sent = 0;
async function press(key) {
  await page.waitForFunction((n) => window.quorvellanWaits() > n, sent, { polling: 10 });
  sent = await page.evaluate(() => window.quorvellanWaits());
  await page.keyboard.press(key);
}

await page.waitForTimeout(2000);
await share(10, 'title screen');
await press('n');
await press('4');
for (let i = 0; i < 9; ++i) await press('ArrowDown');
await press('Enter');
for (let i = 0; i < 16; ++i) await press(' ');  // the opening, then the first question
await press('1');
await page.waitForTimeout(1000);
await share(6, 'own moves after an answer');
const rows = await page.evaluate(() => window.quorvellanScreenText());
if (!rows.some((row) => row.includes('Your choice was')))
  console.log(`the game did not reach its own moves; the screen read:\n${rows.join('\n')}`);
await browser.close();
server.close();
