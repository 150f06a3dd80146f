// The page runs what its address names, as the headless runner and the window do: a run recorded by the
// native headless game (the bot playing) replays in the page to the same trace, line for line, and a script
// taps the lobby's play button and quits. Both files are the site's own, fetched by the page before the game
// starts; one that is not there stops the page with a message naming it.
//   node replay_test.mjs PAGE_DIR NATIVE_GAME
// Exits 0 on success, 1 with the reason otherwise.

import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { openGamePage } from "./headless_chromium.mjs";

const [pageDir, nativeGame] = process.argv.slice(2);
if (!pageDir || !nativeGame) {
  console.error("usage: node replay_test.mjs PAGE_DIR NATIVE_GAME");
  process.exit(2);
}
const kRunSeconds = 12; // the bot plays from the lobby into a run, and steers in it
const kEndSeconds = 90; // a 2-core machine plays the replay at its own pace
const isTraceLine = (line) => /^\d+ \d+\.\d{3} /.test(line);

// The page's files with a folder of runs beside them, as a site would serve them.
const site = mkdtempSync(join(tmpdir(), "voltrix-replay-site-"));
let failure = null;
try {
  cpSync(pageDir, site, { recursive: true });
  const runs = join(site, "runs");
  mkdirSync(runs);
  const recorded = execFileSync(nativeGame, ["--headless", "--trace", "--autoplay", "--seed", "11", "--seconds",
    String(kRunSeconds), "--record", join(runs, "bot.replay")], { maxBuffer: 1 << 26 })
    .toString().split("\n").filter(isTraceLine);
  if (!recorded.some((line) => / state GameLoopState$/.test(line))) throw new Error("the recorded run never left the lobby");

  // One browser for the three visits; each starts its console afresh.
  const { page, url, lines, errors, close } = await openGamePage(site, "?args=--trace+--replay+runs/bot.replay");
  const visit = async (query) => {
    lines.splice(0);
    await page.goto(url + query);
  };
  const runEnded = async () => {
    await page.waitForFunction(() => window.voltrixRunEnded !== undefined, null, { timeout: kEndSeconds * 1000 });
    return page.evaluate(() => window.voltrixRunEnded);
  };
  try {
    const exitCode = await runEnded();
    if (exitCode !== 0) throw new Error(`the replay ended with exit code ${exitCode}`);
    const played = lines.filter(isTraceLine);
    const at = recorded.findIndex((line, i) => line !== played[i]);
    if (at >= 0 || played.length !== recorded.length)
      throw new Error(`the page's trace parts from the native one at line ${at < 0 ? recorded.length : at} of ` +
        `${recorded.length}: "${recorded[at] ?? "(its end)"}" against "${played[at] ?? "(its end)"}"`);

    writeFileSync(join(runs, "play.script"),
      "when window Lobby open then +1.5 tap LobbyWindow/PlayButton\nwhen state GameLoopState then +0.5 quit\n");
    await visit("?args=--trace+--script+runs/play.script");
    if ((await runEnded()) !== 0) throw new Error("the scripted run failed");
    if (!lines.some((line) => / state GameLoopState$/.test(line))) throw new Error("the script's tap started no run");
    if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));

    await visit("?args=--replay+runs/none.replay");
    await page.waitForFunction(() => document.getElementById("status").classList.contains("failed"), null,
      { timeout: kEndSeconds * 1000 });
    const shown = await page.evaluate(() => document.getElementById("status").textContent);
    if (!shown.includes("runs/none.replay")) throw new Error(`a missing replay shows "${shown}"`);
  } finally {
    await close();
  }
} catch (error) {
  failure = error;
} finally {
  rmSync(site, { recursive: true, force: true });
}
if (failure) {
  console.error(`replay test: ${failure.message}`);
  process.exit(1);
}
console.log("replay test: a native recording replayed in the page to the same trace; a script tapped play and quit");
