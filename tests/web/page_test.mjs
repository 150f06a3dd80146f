// The game's page in headless Chromium: it loads its data and boots to the lobby, a tap on the play button
// starts a run (the trace goes to the browser's console), the run is drawn on the canvas, the progress is
// saved in the page's local storage, the loading line is gone, and Escape pauses the run and resumes it.
// Then the same start on a phone's page (412 x 915 CSS pixels at a device pixel ratio of 2.6), whose run is
// shot as well: the game fills the page edge to edge.
//   node page_test.mjs PAGE_DIR SCREENSHOT.png PHONE_SCREENSHOT.png
// Exits 0 on success, 1 with the reason (and the console's last lines) otherwise.

import { locate, openGamePage, tapUntil, waitForLine } from "./headless_chromium.mjs";

const [pageDir, screenshotFile, phoneScreenshotFile] = process.argv.slice(2);
if (!pageDir || !screenshotFile || !phoneScreenshotFile) {
  console.error("usage: node page_test.mjs PAGE_DIR SCREENSHOT.png PHONE_SCREENSHOT.png");
  process.exit(2);
}
const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6 };

const kBootSeconds = 60; // a 2-core machine compiles the WebAssembly and lays out the data first
const { page, lines, errors, close } = await openGamePage(pageDir, "?args=--trace+--seed+7");
let failure = null;
try {
  await waitForLine(lines, / window Lobby open$/, kBootSeconds, errors);
  if (!(await locate(page, "LobbyWindow/PlayButton"))) throw new Error("the lobby has no play button");
  await tapUntil(page, lines, "LobbyWindow/PlayButton", / state LoadLevelState$/, 30, errors);
  await waitForLine(lines, / state GameLoopState$/, 30, errors);
  await waitForLine(lines, / save Progress$/, 10, errors);
  // A second of the run on screen: road, robot and HUD.
  await page.waitForTimeout(1000);
  await page.screenshot({ path: screenshotFile });

  const stored = await page.evaluate(() => window.localStorage.getItem("Progress"));
  const progress = stored === null ? null : JSON.parse(stored);
  if (progress === null || typeof progress !== "object") throw new Error(`local storage "Progress" is ${stored}`);
  const status = await page.evaluate(() => document.getElementById("status").hidden);
  if (!status) throw new Error("the loading line is still shown");
  const glErrors = lines.filter((line) => line.includes("GL error"));
  if (glErrors.length > 0) throw new Error("GL reported errors: " + glErrors.join("; "));
  // Escape as in the window: the run pauses, and the pause window closes again.
  await page.keyboard.press("Escape");
  await waitForLine(lines, / window Pause open$/, 10, errors);
  await page.keyboard.press("Escape");
  await waitForLine(lines, / window Pause close$/, 10, errors);
  if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));
} catch (error) {
  failure = error;
} finally {
  await close();
}
if (failure) {
  console.error(`page test: ${failure.message}\nlast console lines:\n  ${lines.slice(-25).join("\n  ")}`);
  process.exit(1);
}

// The phone: from the lobby into a run, shot a second in.
const phone = await openGamePage(pageDir, "?args=--trace+--seed+7", kPhone);
try {
  await waitForLine(phone.lines, / window Lobby open$/, kBootSeconds, phone.errors);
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
console.log(`page test: lobby, play, run drawn, Escape pauses and resumes; ${lines.length} console lines; the phone's run drawn`);
