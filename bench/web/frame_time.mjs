// The game's frame time in the browser: the page in headless Chromium (SwiftShader's software WebGL 2), the
// bot playing a run from the lobby on, and the page's own frame clock read over the seconds after the run's
// first one.
//   node bench/web/frame_time.mjs PAGE_DIR [SECONDS] [WIDTHxHEIGHT@RATIO]
// (the screen in CSS pixels and its device pixel ratio; default the window's 540x960@1). Prints one line
// per figure, "interval" also as its median. "engine" is the frame driver's frame (the engine's frame and the
// bot's move, what a headless frame does), per frame and per second played (the page steps by the real frame
// time); "frame" adds the page's own work and the renderer's GL calls; "interval" is how the browser paced
// the frames.

import { openGamePage, waitForLine } from "../../tests/web/headless_chromium.mjs";

const [pageDir, secondsText, screenText] = process.argv.slice(2);
const screen = /^(\d+)x(\d+)@([\d.]+)$/.exec(screenText || "540x960@1");
if (!pageDir || !screen) {
  console.error("usage: node bench/web/frame_time.mjs PAGE_DIR [SECONDS] [WIDTHxHEIGHT@RATIO]");
  process.exit(2);
}
const seconds = Number(secondsText || 8);
const viewport = { width: Number(screen[1]), height: Number(screen[2]) };
const deviceScaleFactor = Number(screen[3]);

const { page, lines, errors, close } = await openGamePage(pageDir, "?args=--trace+--seed+7+--autoplay", { viewport, deviceScaleFactor });
let times;
try {
  await waitForLine(lines, / state GameLoopState$/, 90, errors);
  await page.waitForTimeout(1000); // the level's first frames lay the road
  await page.evaluate(() => Module.ccall("voltrix_reset_frame_times", null, [], []));
  // Every animation frame's interval, for the median (the game's own clock sums them).
  await page.evaluate(() => {
    window.voltrixIntervals = [];
    let last = null;
    const step = (now) => {
      if (last !== null) window.voltrixIntervals.push(now - last);
      last = now;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  await page.waitForTimeout(seconds * 1000);
  times = await page.evaluate(() => {
    const at = Module.ccall("voltrix_frame_times", "number", [], []) >> 3;
    const [frames, engine, frame, longest, interval, played] = Module.HEAPF64.subarray(at, at + 6);
    const sorted = [...window.voltrixIntervals].sort((a, b) => a - b);
    const median = sorted.length ? sorted[Math.floor(sorted.length / 2)] : 0;
    return { frames, engine, frame, longest, interval, played, median };
  });
} finally {
  await close();
}
const perFrame = (total) => (total / Math.max(1, times.frames)).toFixed(3);
console.log(`browser screen: ${viewport.width}x${viewport.height} CSS pixels at ratio ${deviceScaleFactor}`);
console.log(`browser frames measured: ${times.frames}`);
console.log(`browser engine us/frame: ${((1000 * times.engine) / Math.max(1, times.frames)).toFixed(1)}`);
console.log(`browser engine ms per second played: ${(times.engine / Math.max(1e-9, times.played)).toFixed(2)}`);
console.log(`browser frame ms/frame (engine, the page's own work, draw calls): ${perFrame(times.frame)}`);
console.log(`browser longest frame ms: ${times.longest.toFixed(3)}`);
console.log(`browser interval ms/frame: ${perFrame(times.interval)} (median ${times.median.toFixed(1)})`);
