// A first visit on a phone's link: the page in headless Chromium on a fresh profile, its network throttled
// through the DevTools protocol, until the game's first frame.
//   node bench/web/first_visit.mjs PAGE_DIR [MBITS LATENCY_MS]      (default 9 Mbit/s, 60 ms)
// Prints the first frame's time and, per file, the bytes of its body the server sent (compressed as served)
// until the service worker has its copies: the page's and its worker's requests, and the service worker's.

import { openGamePage, throttle } from "../../tests/web/headless_chromium.mjs";

const [pageDir, mbitsText, latencyText] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/web/first_visit.mjs PAGE_DIR [MBITS LATENCY_MS]");
  process.exit(2);
}
const mbits = Number(mbitsText || 9);
const latency = Number(latencyText || 60);

const transfers = new Map(); // file -> bytes of its bodies sent
const { page, close } = await openGamePage(pageDir, "", {
  beforeLoad: async (newPage) => throttle(newPage, mbits, latency),
  onSent: (file, bytes) => transfers.set(file, (transfers.get(file) || 0) + bytes),
});
let firstFrame;
try {
  await page.waitForFunction(() => window.voltrixFirstFrameAt !== undefined, null, { timeout: 60000 });
  firstFrame = await page.evaluate(() => window.voltrixFirstFrameAt);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000); // the service worker's last copies
} finally {
  await close();
}
console.log(`first frame: ${Math.round(firstFrame)} ms on ${mbits} Mbit/s, ${latency} ms`);
let total = 0;
for (const [name, bytes] of [...transfers].sort((a, b) => b[1] - a[1])) {
  console.log(`transfer ${name}: ${bytes} bytes`);
  total += bytes;
}
console.log(`transfer in all: ${total} bytes`);
