// Serves the built page on the loopback address, for a browser on this machine:
//   node app/web/serve.mjs [PAGE_DIR] [--port N]
// prints "http://127.0.0.1:PORT/" once it listens. Port 0 (the default) takes any free port.
// The test and the benchmark start it in their own process through startPageServer.

import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Resolves to { server, url } once listening on 127.0.0.1.
export function startPageServer(pageDir, port = 0) {
  const root = resolve(pageDir);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    let size = -1;
    if (file === root || file.startsWith(root + sep)) {
      try {
        const stats = statSync(file);
        if (stats.isFile()) size = stats.size;
      } catch {
        // not there: 404 below
      }
    }
    if (size < 0) {
      response.writeHead(404, { "Content-Type": "text/plain" });
      response.end("not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": kTypes[extname(file)] || "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-cache",
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolvePromise({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 0;
  const pageDir = args[0] || join(fileURLToPath(new URL("../../build-web/page", import.meta.url)));
  const { url } = await startPageServer(pageDir, port);
  console.log(url);
}
