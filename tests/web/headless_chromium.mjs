// The game's page in Debian's Chromium, headless, driven by playwright-core: shared by the page test and the
// browser benchmark. WebGL 2 comes from SwiftShader, Chromium's software GL, so no display or GPU is needed.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { chromium } from "playwright-core";

import { startPageServer } from "../../app/web/serve.mjs";

export const kViewport = { width: 540, height: 960 }; // CSS pixels, the window's default size

function chromiumFlags(standalone) {
  const flags = [
    "--disable-gpu",
    "--use-gl=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--no-first-run",
    // A page in the background gets no animation frames; the benchmark's page must keep its own.
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
  ];
  // Chromium's sandbox refuses to run as root, as CI does.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  // An app window, as an installed page opens in: its display mode is "standalone". It opens on an empty
  // page, and the game's page is opened in it once its console is heard.
  if (standalone) flags.push("--app=data:text/html,");
  return flags;
}

// Counts what the page's audio layer plays: the length in seconds of every buffer source started, in
// window.voltrixSoundsStarted.
function recordSoundsStarted() {
  window.voltrixSoundsStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.voltrixSoundsStarted.push(this.buffer ? this.buffer.duration : 0);
    return start.apply(this, args);
  };
}

// Serves `pageDir` on loopback and opens it in a fresh profile: { page, lines, messages, errors, close }.
// `lines` collects the console's text (the game's trace), `messages` its { type, text }, `errors` the
// page's uncaught errors. `beforeLoad(page)` runs before the page is opened (to throttle its network);
// `viewport` (CSS pixels) and `deviceScaleFactor` make another screen; `standalone` opens the page as an
// installed one; `onSent` goes to the page's server.
export async function openGamePage(
  pageDir,
  query = "",
  { beforeLoad = null, viewport = kViewport, deviceScaleFactor = 1, standalone = false, onSent = null } = {},
) {
  const { server, url } = await startPageServer(pageDir, 0, { onSent });
  const profile = mkdtempSync(join(tmpdir(), "voltrix-chromium-"));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
      headless: true,
      args: chromiumFlags(standalone),
      viewport,
      deviceScaleFactor,
      hasTouch: true,
    });
  } catch (error) {
    server.close();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  await context.addInitScript(recordSoundsStarted);
  const page = context.pages()[0] || (await context.newPage());
  const lines = [];
  const messages = [];
  const errors = [];
  page.on("console", (message) => {
    lines.push(message.text());
    messages.push({ type: message.type(), text: message.text() });
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url + query);
  const close = async () => {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { page, url, lines, messages, errors, close };
}

// Waits until a console line matches `pattern`; returns it. Throws after `seconds`.
export async function waitForLine(lines, pattern, seconds, errors = []) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const found = lines.find((line) => pattern.test(line));
    if (found) return found;
    if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));
    if (Date.now() > deadline) throw new Error(`no console line like ${pattern} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The page position of a UI object's centre, by the script's path ("LobbyWindow/PlayButton"); null if none.
export async function locate(page, path) {
  return page.evaluate((objectPath) => {
    const at = Module.ccall("voltrix_locate", "number", ["string"], [objectPath]);
    if (at === 0) return null;
    return { x: Module.HEAPF32[at >> 2], y: Module.HEAPF32[(at >> 2) + 1] };
  }, path);
}

// Taps the object (a touch, as on a phone) until `until` shows on the console: the curtain swallows taps
// while it fades. Throws after `seconds`.
export async function tapUntil(page, lines, path, until, seconds, errors = []) {
  const deadline = Date.now() + seconds * 1000;
  while (!lines.some((line) => until.test(line))) {
    if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));
    if (Date.now() > deadline) throw new Error(`tapping ${path} gave no console line like ${until} within ${seconds} s`);
    const at = await locate(page, path);
    if (at) await page.touchscreen.tap(at.x, at.y);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
}

// A phone's link, as the DevTools protocol emulates it: `mbits` megabits a second both ways, `latency` ms.
export async function throttle(page, mbits, latency) {
  const session = await page.context().newCDPSession(page);
  const bytesPerSecond = (mbits * 1e6) / 8;
  await session.send("Network.enable");
  await session.send("Network.emulateNetworkConditions", {
    offline: false,
    latency,
    downloadThroughput: bytesPerSecond,
    uploadThroughput: bytesPerSecond,
  });
  return async () => session.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}
