// The game's page in headless Chromium: it loads its data and boots to the lobby with every sound clip, a
// tap on the play button starts a run (the trace goes to the browser's console), the run is drawn on the
// canvas, every sound the trace reports from the first touch on is heard, the progress is saved in the
// page's local storage, the loading screen is gone, Escape pauses the run and resumes it, a lost WebGL
// context pauses it and the game draws again once it is back, the console holds no warning or error, and
// after the visit the page loads and plays offline with the progress kept.
// Then the same start on a phone's page (412 x 915 CSS pixels at a device pixel ratio of 2.6) as the
// installed game shows it (standalone), whose run is shot as well: the game fills the page edge to edge.
//   node page_test.mjs PAGE_DIR SCREENSHOT.png PHONE_SCREENSHOT.png
// Exits 0 on success, 1 with the reason (and the console's last lines) otherwise.

import { locate, openGamePage, tapUntil, throttle, waitForLine } from "./headless_chromium.mjs";

const kClips = ["00_Battery", "01_Booster", "02_Buttons", "03_Lose", "04_VoltrixMusic", "05_Trap"];

// The clips in the page's file system by sound name ("Battery"), with their lengths in seconds (16-bit mono
// WAV at 22050 Hz behind a 44-byte header).
async function clipSeconds(page) {
  return page.evaluate(() => {
    const folder = "/generated/Audio/SFX";
    const seconds = {};
    for (const name of Module.FS.readdir(folder))
      if (name.endsWith(".wav")) seconds[name.slice(0, -4)] = (Module.FS.stat(folder + "/" + name).size - 44) / 2 / 22050;
    return seconds;
  });
}

// Every sound and music the trace reports from `firstTouch` on (a line index), and the music asked for
// before it, must have started a source of its clip's length in the page's audio layer.
function checkSoundsHeard(lines, firstTouch, seconds, started) {
  const heard = [...started];
  const expected = [];
  lines.forEach((line, index) => {
    const played = / (sound|music) (\w+)$/.exec(line); // "muted" ones end otherwise and are not heard
    if (played && (index >= firstTouch || played[1] === "music")) expected.push(played[2]);
  });
  if (expected.length === 0) throw new Error("the trace reports no sound");
  const missed = [];
  for (const name of expected) {
    const clip = Object.keys(seconds).find((file) => file.endsWith("_" + name));
    const at = clip === undefined ? -1 : heard.findIndex((length) => Math.abs(length - seconds[clip]) < 0.01);
    if (at < 0) missed.push(name);
    else heard.splice(at, 1);
  }
  if (missed.length > 0) throw new Error(`not heard: ${missed.join(", ")} (sources started: ${started.join(", ")})`);
}

// Waits until `count` console lines match `pattern`.
async function waitForCount(lines, pattern, count, seconds, errors) {
  const deadline = Date.now() + seconds * 1000;
  while (lines.filter((line) => pattern.test(line)).length < count) {
    if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));
    if (Date.now() > deadline) throw new Error(`fewer than ${count} console lines like ${pattern} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The browser's own notes on its software GL ("GPU stall due to ReadPixels" as it shows the canvas) are
// not the game's.
const isBrowserGlNote = (text) => text.startsWith("[.WebGL-");

const [pageDir, screenshotFile, phoneScreenshotFile] = process.argv.slice(2);
if (!pageDir || !screenshotFile || !phoneScreenshotFile) {
  console.error("usage: node page_test.mjs PAGE_DIR SCREENSHOT.png PHONE_SCREENSHOT.png");
  process.exit(2);
}
const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6 };

const kBootSeconds = 60; // a 2-core machine compiles the WebAssembly and lays out the data first
const kFirstFrameMilliseconds = 2000; // from the address entered, on a phone's fair link:
const kLink = { mbits: 9, latency: 60 };
const loadingFile = screenshotFile.replace(/(\.png)?$/, "-loading.png");

// A first visit on a fresh profile over the throttled link: the loading screen shot while the downloads run,
// then the game's first frame. { session, firstFrame, unthrottle }.
async function firstVisit() {
  let unthrottle = null;
  const session = await openGamePage(pageDir, "?args=--trace+--seed+7", {
    beforeLoad: async (newPage) => (unthrottle = await throttle(newPage, kLink.mbits, kLink.latency)),
  });
  try {
    await session.page.screenshot({ path: loadingFile });
    await session.page.waitForFunction(() => window.voltrixFirstFrameAt !== undefined, null, { timeout: kBootSeconds * 1000 });
    const firstFrame = await session.page.evaluate(() => window.voltrixFirstFrameAt);
    console.log(`first frame after ${Math.round(firstFrame)} ms on ${kLink.mbits} Mbit/s, ${kLink.latency} ms`);
    return { session, firstFrame, unthrottle };
  } catch (error) {
    console.error(`page test: the first visit: ${error.message}\nlast console lines:\n  ${session.lines.slice(-25).join("\n  ")}`);
    await session.close();
    process.exit(1);
  }
}

// Runs from the first visit on, as a player would: throttled load, lobby, run, then the same page offline.
// The first frame's budget is the one timed check: a visit over it is made once more on a fresh profile,
// since a machine busy with other work can hold one visit back; both over it fail.
const kFirstFrameAttempts = 2;
let visit = await firstVisit();
for (let attempt = 1; attempt < kFirstFrameAttempts && visit.firstFrame > kFirstFrameMilliseconds; ++attempt) {
  await visit.session.close();
  visit = await firstVisit();
}
const { page, lines, messages, errors, close } = visit.session;
const { firstFrame, unthrottle } = visit;
let failure = null;
try {
  if (firstFrame > kFirstFrameMilliseconds)
    throw new Error(`the first frame came after ${Math.round(firstFrame)} ms, over ${kFirstFrameMilliseconds} ms`);
  await unthrottle();
  await waitForLine(lines, / window Lobby open$/, kBootSeconds, errors);
  if (!(await locate(page, "LobbyWindow/PlayButton"))) throw new Error("the lobby has no play button");
  const seconds = await clipSeconds(page);
  const missingClips = kClips.filter((clip) => !(clip in seconds));
  if (missingClips.length > 0) throw new Error("sound clips missing: " + missingClips.join(", "));
  const firstTouch = lines.length;
  await tapUntil(page, lines, "LobbyWindow/PlayButton", / state LoadLevelState$/, 30, errors);
  await waitForLine(lines, / state GameLoopState$/, 30, errors);
  await waitForLine(lines, / save Progress$/, 10, errors);
  // Escape as in the window: the run pauses, and the pause window closes again.
  await page.keyboard.press("Escape");
  await waitForCount(lines, / window Pause open$/, 1, 10, errors);
  await page.keyboard.press("Escape");
  await waitForCount(lines, / window Pause close$/, 1, 10, errors);
  // The keys as a desktop player uses them: Enter presses the pause window's main button, which resumes.
  await page.keyboard.press("Escape");
  await waitForCount(lines, / window Pause open$/, 2, 10, errors);
  await page.keyboard.press("Enter");
  await waitForCount(lines, / window Pause close$/, 2, 10, errors);

  // A lost WebGL context pauses the run; once it is back, the game draws again on new GL objects (the
  // screenshot below is taken after).
  await page.evaluate(() => {
    const context = document.getElementById("canvas").getContext("webgl2");
    window.voltrixContextLoss = context.getExtension("WEBGL_lose_context");
    window.voltrixContextLoss.loseContext();
  });
  await waitForLine(lines, /graphics context is lost/, 10, errors);
  await waitForCount(lines, / window Pause open$/, 3, 10, errors);
  await page.evaluate(() => window.voltrixContextLoss.restoreContext());
  await waitForLine(lines, /graphics context is back/, 10, errors);
  await page.keyboard.press("Escape");
  await waitForCount(lines, / window Pause close$/, 3, 10, errors);

  // A second of the run on screen: road, robot and HUD.
  await page.waitForTimeout(1000);
  await page.screenshot({ path: screenshotFile });

  const stored = await page.evaluate(() => window.localStorage.getItem("Progress"));
  const progress = stored === null ? null : JSON.parse(stored);
  if (progress === null || typeof progress !== "object") throw new Error(`local storage "Progress" is ${stored}`);
  const loadingGone = await page.evaluate(() => document.getElementById("loading").hidden);
  if (!loadingGone) throw new Error("the loading screen is still shown");
  const glErrors = lines.filter((line) => line.includes("GL error"));
  if (glErrors.length > 0) throw new Error("GL reported errors: " + glErrors.join("; "));
  checkSoundsHeard(lines, firstTouch, seconds, await page.evaluate(() => window.voltrixSoundsStarted));
  const noisy = messages.filter((m) => (m.type === "warning" || m.type === "error") && !isBrowserGlNote(m.text));
  if (noisy.length > 0) throw new Error("the console has warnings or errors: " + noisy.map((m) => m.text).join("; "));
  if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));

  // Offline after one visit: the service worker's copies load the game, the progress is still there, and
  // a run plays.
  const ready = await page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller));
  if (!ready) throw new Error("no service worker controls the page");
  await page.context().setOffline(true);
  lines.splice(0); // the trace of the page as it loads again
  await page.reload();
  await waitForLine(lines, / window Lobby open$/, kBootSeconds, errors).catch((error) => {
    throw new Error("offline: " + error.message);
  });
  const storedOffline = await page.evaluate(() => window.localStorage.getItem("Progress"));
  if (storedOffline !== stored) throw new Error(`offline, "Progress" is ${storedOffline}, not ${stored}`);
  await tapUntil(page, lines, "LobbyWindow/PlayButton", / state GameLoopState$/, 30, errors);
  if (errors.length > 0) throw new Error("offline, the page failed: " + errors.join("; "));
} catch (error) {
  failure = error;
} finally {
  await close();
}
if (failure) {
  console.error(`page test: ${failure.message}\nlast console lines:\n  ${lines.slice(-25).join("\n  ")}`);
  process.exit(1);
}

// The phone, as the installed game opens (an app window: the standalone display): the lobby shot, then
// into a run, shot a second in.
const phone = await openGamePage(pageDir, "?args=--trace+--seed+7", { ...kPhone, standalone: true });
try {
  await waitForLine(phone.lines, / window Lobby open$/, kBootSeconds, phone.errors);
  if (!(await phone.page.evaluate(() => matchMedia("(display-mode: standalone)").matches)))
    throw new Error("the page is not shown as the installed game");
  await phone.page.waitForTimeout(1500); // the curtain lifts
  await phone.page.screenshot({ path: phoneScreenshotFile.replace(/(\.png)?$/, "-lobby.png") });
  await tapUntil(phone.page, phone.lines, "LobbyWindow/PlayButton", / state LoadLevelState$/, 30, phone.errors);
  await waitForLine(phone.lines, / state GameLoopState$/, 30, phone.errors);
  await phone.page.waitForTimeout(1000);
  await phone.page.screenshot({ path: phoneScreenshotFile });
  if (phone.errors.length > 0) throw new Error("the page failed: " + phone.errors.join("; "));
} catch (error) {
  failure = error;
} finally {
  await phone.close();
}
if (failure) {
  console.error(`page test on a phone: ${failure.message}\nlast console lines:\n  ${phone.lines.slice(-25).join("\n  ")}`);
  process.exit(1);
}
console.log(`page test: throttled load, lobby, play, run drawn and heard, Escape pauses and resumes, Enter resumes, context lost and back, offline run; ${lines.length} console lines; the phone's run drawn`);
