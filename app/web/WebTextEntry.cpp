/*
 * Lets the player type into an HTML input box laid over the page and carries the text into the
 * engine's entry. The box's listeners only write to Module.voltrixTextEntry; Sync polls that
 * state, so the engine's entry changes only inside Sync, not in a browser event.
 */
#include "app/web/WebTextEntry.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/input/TextEntry.h"

namespace voltrix::app {

namespace {

// clang-format off
EM_JS(void, voltrix_text_entry_show, (const char* initial, int maxCharacters), {
  let box = document.getElementById("voltrix-text-entry");
  if (!box) {
    box = document.createElement("input");
    box.id = "voltrix-text-entry";
    box.type = "text";
    box.autocomplete = "off";
    box.spellcheck = false;
    box.style.cssText = "position:fixed;left:50%;top:18%;transform:translateX(-50%);width:70vw;max-width:420px;" +
      "font-size:24px;padding:10px 14px;border-radius:12px;border:2px solid #2DE1C2;background:#0B1026;" +
      "color:#E8F6FF;text-align:center;z-index:10;outline:none";
    // Looked up at each event, because the box and its listeners are made once while every show
    // puts a new state object in place.
    const state = () => Module.voltrixTextEntry;
    box.addEventListener("input", () => { state().value = box.value; state().changed = true; });
    box.addEventListener("keydown", (event) => {
      event.stopPropagation(); // the game's keys are listened for on the window
      if (event.key === "Enter") { state().done = 1; state().changed = true; }
      if (event.key === "Escape") { state().done = 2; state().changed = true; }
    });
    box.addEventListener("keyup", (event) => event.stopPropagation());
    // Losing focus commits the text, unless Enter, Escape or the hide has already set done.
    box.addEventListener("blur", () => { if (!state().done) { state().done = 1; state().changed = true; } });
    document.body.appendChild(box);
  }
  Module.voltrixTextEntry = { value: UTF8ToString(initial), done: 0, changed: false };
  box.maxLength = maxCharacters;
  box.value = Module.voltrixTextEntry.value;
  box.style.display = "block";
  box.focus();
});
// Sets done before the blur, so that the blur listener does not take the hiding for a commit.
EM_JS(void, voltrix_text_entry_hide, (), {
  const box = document.getElementById("voltrix-text-entry");
  if (Module.voltrixTextEntry) Module.voltrixTextEntry.done = 2;
  if (box) { box.style.display = "none"; box.blur(); }
});
// The box's text when it changed since the last call, for the caller to free (0 when it did not); *done is 1
// once committed, 2 once cancelled.
EM_JS(char*, voltrix_text_entry_take, (int* done), {
  const state = Module.voltrixTextEntry;
  if (!state || !state.changed) return 0;
  state.changed = false;
  HEAP32[done >> 2] = state.done;
  const size = lengthBytesUTF8(state.value) + 1;
  const out = _malloc(size);
  stringToUTF8(state.value, out, size);
  return out;
});
// clang-format on

} // namespace

void WebTextEntry::Sync(vx::TextEntry& entry) {
  if (entry.Active() && !_shown) {
    voltrix_text_entry_show(entry.Text().c_str(), static_cast<int>(entry.MaxCharacters()));
    _shown = true;
  }
  if (!_shown) return;
  // The entry ended on the engine's side: the box goes, with nothing committed or cancelled from
  // here.
  if (!entry.Active()) {
    voltrix_text_entry_hide();
    _shown = false;
    return;
  }
  int done = 0;
  const std::unique_ptr<char, decltype(&std::free)> text(voltrix_text_entry_take(&done), &std::free);
  // Null means no change; a box emptied by the player still gives a one-byte string, so the
  // clearing gets through.
  if (!text) return;
  entry.Replace(text.get());
  // The text is replaced first, so a commit on Enter includes the last characters typed; 0 means
  // typing goes on.
  if (done == 0) return;
  if (done == 1)
    entry.Commit();
  else
    entry.Cancel();
  voltrix_text_entry_hide();
  _shown = false;
}

} // namespace voltrix::app
