// Serves the built page on the loopback address, for a browser on this machine:
//   node app/web/serve.mjs [PAGE_DIR] [--port N]
// prints "http://127.0.0.1:PORT/" once it listens. Port 0 (the default) takes any free port.
// The test and the benchmark start it in their own process through startPageServer.
//
// Only GET and HEAD of files inside the page folder are answered. A file's precompressed copy (FILE.br,
// FILE.gz, made by the build) is sent in its place with its Content-Encoding when the browser takes it.
// A path that does not decode, holds a NUL, is longer than kMaxPath or climbs out of the folder gets a
// 400; a link that leads out of it is not followed (404). No request ends the server.

import { createReadStream, realpathSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
const kMaxPath = 1024; // bytes of the address's path, as sent
// Best first; each with the ending of the build's copy.
const kEncodings = [
  { name: "br", ending: ".br" },
  { name: "gzip", ending: ".gz" },
];

function plain(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
  response.end(text + "\n");
}

// The file a request's path names inside `root` (the folder's real path), as { file } or { status }.
export function fileOfPath(root, rawPath) {
  if (rawPath.length > kMaxPath) return { status: 400 };
  let path;
  try {
    path = decodeURIComponent(new URL(rawPath, "http://localhost").pathname);
  } catch {
    return { status: 400 };
  }
  if (path.includes("\0")) return { status: 400 };
  const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
  if (file !== root && !file.startsWith(root + sep)) return { status: 400 };
  try {
    const real = realpathSync(file);
    if (real !== root && !real.startsWith(root + sep)) return { status: 404 };
    if (!statSync(real).isFile()) return { status: 404 };
  } catch {
    return { status: 404 };
  }
  return { file };
}

// The copy of `file` to send for the request's Accept-Encoding: { file, size, encoding }.
function bestCopy(file, acceptEncoding) {
  const accepted = String(acceptEncoding || "").split(",").map((part) => part.split(";")[0].trim());
  for (const { name, ending } of kEncodings) {
    if (!accepted.includes(name)) continue;
    try {
      const stats = statSync(file + ending);
      if (stats.isFile()) return { file: file + ending, size: stats.size, encoding: name };
    } catch {
      // no such copy: the next one
    }
  }
  return { file, size: statSync(file).size, encoding: null };
}

function answer(root, request, response, onSent) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.setHeader("Allow", "GET, HEAD");
    return plain(response, 405, "only GET and HEAD");
  }
  const found = fileOfPath(root, request.url || "");
  if (found.status) return plain(response, found.status, found.status === 400 ? "bad request" : "not found");
  const copy = bestCopy(found.file, request.headers["accept-encoding"]);
  // Revalidation (Cache-Control: no-cache) costs a round trip, not the file, while the copy is unchanged.
  const stats = statSync(copy.file);
  const etag = `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}-${copy.encoding || "identity"}"`;
  if (request.headers["if-none-match"] === etag) {
    response.writeHead(304, { ETag: etag, "Cache-Control": "no-cache", Vary: "Accept-Encoding" });
    return response.end();
  }
  const headers = {
    ETag: etag,
    "Content-Type": kTypes[extname(found.file)] || "application/octet-stream",
    "Content-Length": copy.size,
    "Cache-Control": "no-cache",
    Vary: "Accept-Encoding",
  };
  if (copy.encoding) headers["Content-Encoding"] = copy.encoding;
  response.writeHead(200, headers);
  if (request.method === "HEAD") return response.end();
  if (onSent) response.on("finish", () => onSent(found.file.slice(root.length + 1), copy.size));
  const stream = createReadStream(copy.file);
  stream.on("error", () => response.destroy());
  stream.pipe(response);
}

// Resolves to { server, url } once listening on 127.0.0.1; rejects with the listen error (EADDRINUSE).
// `onSent(file, bytes)` hears of every file sent, with the bytes of its body as sent (compressed or not).
export function startPageServer(pageDir, port = 0, { onSent = null } = {}) {
  const root = realpathSync(resolve(pageDir));
  const server = createServer((request, response) => {
    try {
      answer(root, request, response, onSent);
    } catch {
      // a file that went away between the look and the read
      if (!response.headersSent) plain(response, 404, "not found");
      else response.destroy();
    }
  });
  // A request the HTTP parser refuses (a malformed line, an oversized header) is answered and dropped.
  server.on("clientError", (error, socket) => {
    if (socket.writable && !socket.writableEnded) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    else socket.destroy();
  });
  return new Promise((resolvePromise, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      server.off("error", reject);
      resolvePromise({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 0;
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("serve: --port takes a number from 0 to 65535");
    process.exit(2);
  }
  const pageDir = args[0] || join(fileURLToPath(new URL("../../build-web/page", import.meta.url)));
  try {
    const { url } = await startPageServer(pageDir, port);
    console.log(url);
  } catch (error) {
    if (error.code === "EADDRINUSE") console.error(`serve: port ${port} is in use; pick another with --port N`);
    else if (error.code === "ENOENT") console.error(`serve: no page at ${pageDir}: build it first (scripts/web)`);
    else console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
}
