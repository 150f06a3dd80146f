// A new build of the page replaces the copies the service worker keeps: after a visit to one build, the site
// gets another (the build's last step run again with a changed page), the next visit asks for the new
// service worker, which keeps the new build's files in a cache of its own and drops the old one, and the
// visit after that is the new build's page.
//   node new_build_test.mjs PAGE_DIR
// Exits 0 on success, 1 with the reason otherwise.

import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { openGamePage } from "./headless_chromium.mjs";

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node new_build_test.mjs PAGE_DIR");
  process.exit(2);
}
const kSeconds = 60; // a 2-core machine compiles the game and the worker copies every file
const sourceDir = fileURLToPath(new URL("../../app/web/", import.meta.url));
const kMarker = '<meta name="voltrix-build" content="the next one">';

// The version and the files the site's service worker keeps, as the build wrote them into sw.js.
function workerOf(site) {
  const text = readFileSync(join(site, "sw.js"), "utf8");
  return {
    cache: "voltrix-" + /const kVersion = "(\w+)";/.exec(text)[1],
    files: JSON.parse(/const kFiles = (\[.*?\]);/.exec(text)[1]).filter((file) => file !== "./"),
  };
}

// The build's last step again, on a page that differs by one line.
function buildAgain(site) {
  const templates = mkdtempSync(join(tmpdir(), "voltrix-templates-"));
  try {
    const page = readFileSync(join(sourceDir, "index.html"), "utf8").replace("<title>", kMarker + "\n<title>");
    writeFileSync(join(templates, "index.html"), page);
    cpSync(join(sourceDir, "service-worker.js"), join(templates, "service-worker.js"));
    execFileSync(process.execPath, [join(sourceDir, "finish_page.mjs"), templates, site, ...workerOf(site).files]);
  } finally {
    rmSync(templates, { recursive: true, force: true });
  }
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function waitFor(what, seconds, check) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check();
    if (result.done) return;
    if (Date.now() > deadline) throw new Error(`${what} within ${seconds} s: ${result.state}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const site = mkdtempSync(join(tmpdir(), "voltrix-new-build-"));
let failure = null;
try {
  cpSync(pageDir, site, { recursive: true });
  const first = workerOf(site);
  const sent = [];
  const { page, errors, close } = await openGamePage(site, "", { onSent: (file) => sent.push(file) });
  try {
    await page.waitForFunction(() => window.voltrixFirstFrameAt !== undefined, null, { timeout: kSeconds * 1000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor("the first build's copies", kSeconds, async () => {
      const names = await cacheNames(page);
      return { done: names.length === 1 && names[0] === first.cache, state: JSON.stringify(names) };
    });

    buildAgain(site);
    const next = workerOf(site);
    if (next.cache === first.cache) throw new Error("the build again made no new version");
    sent.splice(0);
    // The next visit is served by the old copies; the page asks for the service worker again.
    await page.reload();
    await waitFor("the new build's copies, and only those", kSeconds, async () => {
      const names = await cacheNames(page);
      const asked = sent.includes("sw.js") ? "sw.js asked for" : "sw.js not asked for";
      return { done: names.length === 1 && names[0] === next.cache, state: `${asked}, caches ${JSON.stringify(names)}` };
    });

    await page.reload();
    const isNew = await page.evaluate(() => document.querySelector('meta[name="voltrix-build"]') !== null);
    if (!isNew) throw new Error("the visit after the new build's copies still shows the old page");
    await page.waitForFunction(() => window.voltrixFirstFrameAt !== undefined, null, { timeout: kSeconds * 1000 });
    if (errors.length > 0) throw new Error("the page failed: " + errors.join("; "));
  } finally {
    await close();
  }
} catch (error) {
  failure = error;
} finally {
  rmSync(site, { recursive: true, force: true });
}
if (failure) {
  console.error(`new build test: ${failure.message}`);
  process.exit(1);
}
console.log("new build test: the next visit took the new service worker, whose copies replaced the old ones");
