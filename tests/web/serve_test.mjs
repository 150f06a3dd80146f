// The page's server: precompressed copies by Accept-Encoding, a 400 for every malformed path (and no
// request ends the server), no way out of the page folder, and a one-line message on a busy port.
//   node serve_test.mjs
// Exits 0 on success, 1 with the failed cases otherwise.

import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { startPageServer } from "../../app/web/serve.mjs";

const serveScript = join(dirname(fileURLToPath(import.meta.url)), "../../app/web/serve.mjs");

// One request with the path exactly as given (no client-side normalising): { status, encoding, body }.
function get(url, path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(url + path.replace(/^\//, ""), { headers }, (response) => {
      let body = "";
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () =>
        resolve({ status: response.statusCode, encoding: response.headers["content-encoding"] || null, body }));
    });
    req.path = path; // as sent, bypassing URL parsing
    req.on("error", reject);
    req.end();
  });
}

const dir = mkdtempSync(join(tmpdir(), "voltrix-serve-"));
const page = join(dir, "page");
mkdirSync(page);
writeFileSync(join(page, "index.html"), "page");
writeFileSync(join(page, "game.js"), "plain");
writeFileSync(join(page, "game.js.br"), "brotli");
writeFileSync(join(page, "game.js.gz"), "gzip");
writeFileSync(join(page, "only.wasm"), "wasm");
writeFileSync(join(dir, "secret.txt"), "secret");
symlinkSync(join(dir, "secret.txt"), join(page, "out.txt"));

// [path, request headers, status, content encoding, body]
const kCases = [
  ["/", {}, 200, null, "page"],
  ["/game.js", {}, 200, null, "plain"],
  ["/game.js", { "Accept-Encoding": "gzip, deflate, br" }, 200, "br", "brotli"],
  ["/game.js", { "Accept-Encoding": "gzip" }, 200, "gzip", "gzip"],
  ["/only.wasm", { "Accept-Encoding": "br" }, 200, null, "wasm"],
  ["/%E0%A4%A", {}, 400],
  ["/%", {}, 400],
  ["/%zz", {}, 400],
  ["/%00", {}, 400],
  ["/game.js%00.png", {}, 400],
  ["/..%2fsecret.txt", {}, 400],
  ["/%2e%2e/%2e%2e/secret.txt", {}, 404], // dot segments resolve inside the folder
  ["/../secret.txt", {}, 404],
  ["/out.txt", {}, 404],
  ["/" + "a".repeat(5000), {}, 400],
  ["/missing.js", {}, 404],
];

const failures = [];
const { server, url } = await startPageServer(page);
try {
  for (const [path, headers, status, encoding = null, body] of kCases) {
    const got = await get(url, path, headers);
    const shown = path.length > 40 ? path.slice(0, 40) + "…" : path;
    if (got.status !== status) failures.push(`${shown}: status ${got.status}, not ${status}`);
    else if (got.encoding !== encoding) failures.push(`${shown}: encoding ${got.encoding}, not ${encoding}`);
    else if (body !== undefined && got.body !== body) failures.push(`${shown}: body "${got.body}", not "${body}"`);
  }
  const after = await get(url, "/");
  if (after.status !== 200) failures.push("the server stopped answering after the bad requests");

  // A busy port: one line that names --port, and a failed exit.
  const port = server.address().port;
  const busy = spawnSync(process.execPath, [serveScript, page, "--port", String(port)], { encoding: "utf8", timeout: 10000 });
  const lines = busy.stderr.trim().split("\n");
  if (busy.status !== 1 || lines.length !== 1 || !lines[0].includes("--port"))
    failures.push(`busy port: exit ${busy.status}, stderr ${JSON.stringify(busy.stderr)}`);
} finally {
  server.close();
  rmSync(dir, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.error("serve test:\n  " + failures.join("\n  "));
  process.exit(1);
}
console.log(`serve test: ${kCases.length} requests and a busy port`);
