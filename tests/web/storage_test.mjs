// The page's store keeps what it cannot read, whole: a stored record holding a NUL is kept aside with every
// character, and a record too large for local storage to copy beside it is kept in the page's IndexedDB.
//   node storage_test.mjs PAGE_DIR
// Exits 0 on success, 1 with the reason (and the console's last lines) otherwise.

import { openGamePage, waitForLine } from "./headless_chromium.mjs";

const [pageDir] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node storage_test.mjs PAGE_DIR");
  process.exit(2);
}

// "Settings" is unreadable text with a NUL inside, which a copy must keep with what follows it; "Progress"
// is unreadable text of 3 M characters:
// local storage (10 MB an origin in Chromium, two bytes a character) holds it once, not twice.
const kSettings = 'not json\u0000{"tail":1}';
const kProgressLength = 3 * 1024 * 1024;
const plant = ({ settings, progressLength }) => {
  if (sessionStorage.getItem("planted")) return;
  sessionStorage.setItem("planted", "1");
  localStorage.setItem("Settings", settings);
  localStorage.setItem("Progress", "not json " + "x".repeat(progressLength - 9));
};

const { page, lines, errors, close } = await openGamePage(pageDir, "", {
  beforeLoad: (newPage) => newPage.addInitScript(plant, { settings: kSettings, progressLength: kProgressLength }),
});
let failure = null;
try {
  await waitForLine(lines, /settings: local storage cannot keep a copy of "Progress"/, 60, errors);
  await waitForLine(lines, /progress: stored "Settings" is unreadable/, 10, errors);
  const settingsCopy = await page.evaluate(() => localStorage.getItem("Settings.unreadable"));
  if (settingsCopy !== kSettings)
    throw new Error(`"Settings.unreadable" is ${JSON.stringify(settingsCopy)}, not the whole stored text`);
  // The database's write finishes after the game goes on: wait for the entry.
  const kept = await page.evaluate(async () => {
    for (let attempt = 0; attempt < 50; ++attempt) {
      const text = await new Promise((resolve) => {
        const request = indexedDB.open("voltrix", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("aside");
        request.onerror = () => resolve(null);
        request.onsuccess = () => {
          const read = request.result.transaction("aside").objectStore("aside").get("Progress.unreadable");
          read.onsuccess = () => resolve(read.result ?? null);
          read.onerror = () => resolve(null);
        };
      });
      if (text !== null) return { length: text.length, head: text.slice(0, 9) };
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return null;
  });
  if (kept === null || kept.length !== kProgressLength || kept.head !== "not json ")
    throw new Error(`the page's database holds ${JSON.stringify(kept)} for "Progress.unreadable"`);
} catch (error) {
  failure = error;
} finally {
  await close();
}
if (failure) {
  console.error(`storage test failed: ${failure.message}\nlast console lines:\n  ${lines.slice(-10).join("\n  ")}`);
  process.exit(1);
}
console.log("storage test passed");
