// Synthesises the game's sound clips off the page's thread, while the page downloads and compiles the game,
// and hands them over as { files: { "00_Battery.wav": Uint8Array, ... } }, or { error: text }.
var Module = {
  arguments: ["/clips"],
  print: () => {},
  printErr: (text) => postMessage({ error: text }),
  postRun: () => {
    const files = {};
    const transfer = [];
    for (const name of FS.readdir("/clips")) {
      if (!name.endsWith(".wav")) continue;
      const bytes = FS.readFile("/clips/" + name);
      files[name] = bytes;
      transfer.push(bytes.buffer);
    }
    postMessage({ files }, transfer);
  },
};
importScripts("voltrix-sfx.js");
