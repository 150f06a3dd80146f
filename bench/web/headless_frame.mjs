// The engine's frame like for like: the same headless game (the bot playing from the lobby on, a fixed
// 1/60 s frame, one seed) natively and as WebAssembly under Node.js (the page's code, compiled as the page
// is, without the browser). Each run is timed whole and again with no frame played, and the difference is
// divided by its frames; the median of a few runs. Both traces are compared first: the same frames, the same
// work. Both read one content folder: the assets with the sound clips the native build synthesised
// (GENERATED_DIR) copied in, since the WebAssembly game looks for its clips where the page keeps them.
//   node bench/web/headless_frame.mjs NATIVE_GAME WASM_GAME_JS ASSETS_DIR GENERATED_DIR [SECONDS]
// Prints the two figures and their ratio.

import { execFileSync, spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [nativeGame, wasmGame, assetsDir, generatedDir, secondsText] = process.argv.slice(2);
if (!nativeGame || !wasmGame || !assetsDir || !generatedDir) {
  console.error("usage: node bench/web/headless_frame.mjs NATIVE_GAME WASM_GAME_JS ASSETS_DIR GENERATED_DIR [SECONDS]");
  process.exit(2);
}
const content = mkdtempSync(join(tmpdir(), "voltrix-content-"));
process.on("exit", () => rmSync(content, { recursive: true, force: true }));
cpSync(assetsDir, content, { recursive: true });
cpSync(generatedDir, content, { recursive: true });
const assets = content;
const seconds = Number(secondsText || 600);
const kRuns = 5;
const kFramesPerSecond = 60;
// This Emscripten loads its code through fetch where Node.js has one, which cannot read a file's path.
const kNode = [process.execPath, "--no-experimental-fetch"];

const games = {
  native: (args) => [nativeGame, args],
  wasm: (args) => [kNode[0], [...kNode.slice(1), wasmGame, ...args]],
};
const gameArgs = (playSeconds, more = []) =>
  ["--headless", "--autoplay", "--seed", "7", "--assets", assets, "--seconds", String(playSeconds), ...more];

function wallSeconds(game, args) {
  const [file, argv] = games[game](args);
  const started = process.hrtime.bigint();
  const run = spawnSync(file, argv, { stdio: ["ignore", "ignore", "pipe"] });
  const wall = Number(process.hrtime.bigint() - started) / 1e9;
  if (run.status !== 0) throw new Error(`${file} ${argv.join(" ")} exited with ${run.status}: ${run.stderr}`);
  return wall;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const traces = Object.fromEntries(
  Object.keys(games).map((game) => {
    const [file, argv] = games[game](gameArgs(seconds, ["--trace"]));
    return [game, execFileSync(file, argv, { maxBuffer: 1 << 28 }).toString()];
  }),
);
if (traces.native !== traces.wasm) throw new Error("the native and the WebAssembly traces differ: not the same work");

const perFrame = {};
for (const game of Object.keys(games)) {
  const played = [];
  for (let i = 0; i < kRuns; ++i) played.push(wallSeconds(game, gameArgs(seconds)) - wallSeconds(game, gameArgs(0)));
  perFrame[game] = (median(played) / (seconds * kFramesPerSecond)) * 1e6;
}
const lines = traces.native.split("\n").length - 1;
console.log(`headless frame, ${seconds} s played by the bot (traces equal, ${lines} lines)`);
console.log(`headless frame native us/frame: ${perFrame.native.toFixed(2)}`);
console.log(`headless frame wasm us/frame: ${perFrame.wasm.toFixed(2)}`);
console.log(`headless frame wasm / native: ${(perFrame.wasm / perFrame.native).toFixed(2)} x`);
