// The game's frame time in the browser: the page in headless Chromium (SwiftShader's software WebGL 2), a
// run started by a tap on play, and the page's own frame clock read over the first seconds of the run.
//   node bench/web/frame_time.mjs PAGE_DIR [SECONDS]
// Prints one line per figure. "engine" is the work the native RunFrame benchmark times (vx::Engine::Frame
// of a running level); "frame" adds the renderer's GL calls; "interval" is how the browser paced the frames.

import { openGamePage, tapUntil, waitForLine } from "../../tests/web/headless_chromium.mjs";

const [pageDir, secondsText] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/web/frame_time.mjs PAGE_DIR [SECONDS]");
  process.exit(2);
}
const seconds = Number(secondsText || 8);

const { page, lines, errors, close } = await openGamePage(pageDir, "?args=--trace+--seed+7");
let times;
try {
  await waitForLine(lines, / window Lobby open$/, 60, errors);
  await tapUntil(page, lines, "LobbyWindow/PlayButton", / state LoadLevelState$/, 30, errors);
  await waitForLine(lines, / state GameLoopState$/, 30, errors);
  await page.waitForTimeout(1000); // the level's first frames lay the road
  await page.evaluate(() => Module.ccall("voltrix_reset_frame_times", null, [], []));
  // Until the time is up or the robot has run dry (the continue window stops the game's clock).
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline && !lines.some((line) => / window Continue open$/.test(line)))
    await page.waitForTimeout(200);
  times = await page.evaluate(() => {
    const at = Module.ccall("voltrix_frame_times", "number", [], []) >> 3;
    const [frames, engine, frame, longest, interval] = Module.HEAPF64.subarray(at, at + 5);
    return { frames, engine, frame, longest, interval };
  });
} finally {
  await close();
}
const perFrame = (total) => (total / Math.max(1, times.frames)).toFixed(3);
console.log(`browser frames measured: ${times.frames}`);
console.log(`browser engine ms/frame: ${perFrame(times.engine)}`);
console.log(`browser frame ms/frame (engine + draw calls): ${perFrame(times.frame)}`);
console.log(`browser longest frame ms: ${times.longest.toFixed(3)}`);
console.log(`browser interval ms/frame: ${perFrame(times.interval)}`);
