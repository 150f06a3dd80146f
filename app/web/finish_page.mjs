// The build's last step for the page: writes index.html with the sizes of the downloads its progress bar
// weighs, the service worker (sw.js) with this build's version and files, and beside every file that
// compresses a brotli (.br) and a gzip (.gz) copy, which the bundled server (or any static host told to)
// sends in its place.
//   node finish_page.mjs SOURCE_DIR PAGE_DIR FILE...
// SOURCE_DIR holds the templates index.html and service-worker.js; FILE is relative to PAGE_DIR.

import { createHash } from "node:crypto";
import { readFileSync, renameSync, statSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [sourceDir, pageDir, ...files] = process.argv.slice(2);
if (!sourceDir || !pageDir || files.length === 0) {
  console.error("usage: node finish_page.mjs SOURCE_DIR PAGE_DIR FILE...");
  process.exit(2);
}
const kAlreadyCompressed = new Set([".png"]);
// What the loading screen's bar counts: the game's code, its data and the sound synthesiser.
const kCountedDownloads = ["voltrix.wasm", "voltrix-data.data", "voltrix-sfx.wasm"];

// Beside the target under a temporary name, then renamed: a server never sends half a file.
function writeAtomically(file, bytes) {
  writeFileSync(file + ".tmp", bytes);
  renameSync(file + ".tmp", file);
}

function writeCompressed(file, bytes) {
  if (kAlreadyCompressed.has(extname(file))) return;
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  writeAtomically(file + ".br", brotli);
  writeAtomically(file + ".gz", gzipSync(bytes, { level: 9 }));
}

const downloadBytes = Object.fromEntries(kCountedDownloads.map((file) => [file, statSync(join(pageDir, file)).size]));
const index = readFileSync(join(sourceDir, "index.html"), "utf8").replace("@DOWNLOAD_BYTES@", JSON.stringify(downloadBytes));
writeAtomically(join(pageDir, "index.html"), index);

const digest = createHash("sha256");
for (const file of files) {
  const bytes = readFileSync(join(pageDir, file));
  digest.update(file + "\0").update(bytes);
  writeCompressed(join(pageDir, file), bytes);
}
const version = digest.digest("hex").slice(0, 16);
const worker = readFileSync(join(sourceDir, "service-worker.js"), "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", JSON.stringify(["./", ...files]));
writeAtomically(join(pageDir, "sw.js"), worker);
writeCompressed(join(pageDir, "sw.js"), Buffer.from(worker));
console.log(`page version ${version}: ${files.length} files`);
