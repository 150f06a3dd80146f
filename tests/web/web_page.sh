#!/usr/bin/env bash
# The browser build, end to end: builds the page (build-web/, as scripts/web does), serves it on loopback,
# plays it in headless Chromium (tests/web/page_test.mjs) and checks the screenshot of the run, then checks
# that the page's store keeps an unreadable record whole (tests/web/storage_test.mjs) and that the page
# replays a run the native game recorded, and runs a script, from its address (tests/web/replay_test.mjs),
# and that a new build replaces the service worker's copies on the next visit (tests/web/new_build_test.mjs).
#   web_page.sh SOURCE_DIR IMAGE_CHECK NATIVE_GAME
# (the native game draws the page's icons)
# Exits 77 (skipped) on a machine without Emscripten, Chromium or the test's npm packages: scripts/setup
# installs them.
set -uo pipefail
source_dir="$1"
image_check="$2"
native_game="$3"

missing=()
command -v emcc >/dev/null || missing+=("Emscripten (emcc)")
command -v chromium >/dev/null || missing+=("Chromium")
command -v node >/dev/null || missing+=("Node.js")
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] || missing+=("playwright-core (npm ci in tests/web)")
if [ ${#missing[@]} -gt 0 ]; then
  list="${missing[0]}"
  for m in "${missing[@]:1}"; do list+=", $m"; done
  echo "SKIPPED: the browser test needs $list; scripts/setup installs them"
  exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$source_dir" || exit 1
export NODE_PATH=/usr/share/nodejs
if ! { cmake --preset web -DVOLTRIX_NATIVE_GAME="$native_game" > "$dir/configure.log" 2>&1 && cmake --build build-web -j"${VOLTRIX_WEB_JOBS:-$(nproc)}" > "$dir/build.log" 2>&1; }; then
  echo "the browser build failed:"; tail -n 40 "$dir/configure.log" "$dir/build.log"; exit 1
fi
node tests/web/page_test.mjs build-web/page "$dir/run.png" "$dir/phone.png" || exit 1
node tests/web/storage_test.mjs build-web/page || exit 1
node tests/web/replay_test.mjs build-web/page "$native_game" || exit 1
node tests/web/new_build_test.mjs build-web/page || exit 1
# The run on screen: a varied picture of the page's size, the road's grey across the bottom and the HUD's
# blue pause button in the top right corner.
if ! "$image_check" "$dir/run.png" --size 540 960 --varied 0.3 \
    --region 0.1 0.85 0.9 0.97 --has '#2A2C3A' 0.6 \
    --region 0.83 0.03 0.95 0.09 --has '#28B8F8' 0.5; then
  cp "$dir/run.png" "${TMPDIR:-/tmp}/voltrix-failed-web-run.png" 2>/dev/null &&
    echo "kept the screenshot as ${TMPDIR:-/tmp}/voltrix-failed-web-run.png"
  exit 1
fi
# The loading screen in the game's look: its dark blue above and below the title and the bar.
if ! "$image_check" "$dir/run-loading.png" --size 540 960 \
    --region 0 0 1 0.3 --has '#0B1026' 0.95 --region 0 0.7 1 1 --has '#0B1026' 0.95; then
  cp "$dir/run-loading.png" "${TMPDIR:-/tmp}/voltrix-failed-web-loading.png" 2>/dev/null &&
    echo "kept the screenshot as ${TMPDIR:-/tmp}/voltrix-failed-web-loading.png"
  exit 1
fi
# The phone's run fills its page: the picture is the page's device pixels, and neither its top rows nor its
# bottom rows are the dark of bars or of the page behind the canvas.
if ! "$image_check" "$dir/phone.png" --size 1071 2379 --varied 0.3 --tolerance 12 \
    --region 0 0 1 0.01 --lacks '#05060C' 0.05 \
    --region 0 0.99 1 1 --lacks '#05060C' 0.05; then
  cp "$dir/phone.png" "${TMPDIR:-/tmp}/voltrix-failed-web-phone.png" 2>/dev/null &&
    echo "kept the screenshot as ${TMPDIR:-/tmp}/voltrix-failed-web-phone.png"
  exit 1
fi
[ -n "${VOLTRIX_KEEP_WEB_SHOTS:-}" ] && cp "$dir/run.png" "$dir/run-loading.png" "$dir/phone.png" "$dir/phone-lobby.png" "$VOLTRIX_KEEP_WEB_SHOTS/"
echo "browser test passed"
