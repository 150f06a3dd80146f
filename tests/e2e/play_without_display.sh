#!/usr/bin/env bash
# scripts/play on a machine without a display stops at once, says why and how to play headless, and
# fails (before it sets up or builds anything).
set -uo pipefail
play="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER bash "$play" 2>&1 >/dev/null)
rc=$?
[ $rc -ne 0 ] || { echo "exit code 0 without a display"; exit 1; }
grep -q "no display" <<<"$err" && grep -q -- "--headless" <<<"$err" || { echo "unexpected message: $err"; exit 1; }
echo "play without display: ok"
