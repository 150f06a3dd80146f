#!/usr/bin/env bash
# Headless runs take screenshots too (a windowless GLES context): one at a time and one at the end, at the
# screen size asked for, drawn and free of GL errors, while no SDL video is started.
source "$(dirname "$0")/window_common.sh" "$@"
unset SDL_VIDEODRIVER
"$voltrix" --headless --width 360 --height 640 --seconds 2 --screenshot-at 0.5 "$dir/early.png" \
  --screenshot "$dir/end.png" > "$dir/out" 2> "$dir/err" || { echo "exit code $?"; cat "$dir/err"; exit 1; }
if grep -h "GL error" "$dir/out" "$dir/err"; then echo "GL reported errors"; exit 1; fi
for shot in early end; do
  expect_picture "$dir/$shot.png" --size 360 640 --varied 0.03
done
finish "headless screenshot"
