#!/usr/bin/env bash
# The window shows its first frame before the sound's libraries are mapped (SDL2_mixer and the fifty or so
# it links), a muted window never maps them, and a game without a board never maps libcurl. The dynamic
# loader's lines and the game's log share stderr, in the order they happened.
set -uo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
heavy='libSDL2_mixer|fluidsynth|libvoltrix_sound|libcurl|libssl|libvoltrix_net'

# run NAME ARGS...: a window run of a few frames, its stderr (loader lines and log) into $dir/NAME.
run() {
  local name="$1"
  shift
  LD_DEBUG=files "$voltrix" --frames 3 --log-level info --data-dir "$dir/data" "$@" > /dev/null 2> "$dir/$name" ||
    { echo "$name: the run failed"; grep -v '^ *[0-9]*:' "$dir/$name"; fail=1; }
  grep -q 'window: first frame shown' "$dir/$name" || { echo "$name: no first frame"; fail=1; }
}
# mapped_before_first_frame FILE: the heavy libraries the loader mapped before the first frame's line.
mapped_before_first_frame() {
  sed -n '/window: first frame shown/q; s/.*file=\([^ ]*\) \[0\];  generating link map.*/\1/p' "$1" | grep -E "$heavy"
}

run sound
if mapped_before_first_frame "$dir/sound"; then echo "the libraries above were mapped before the first frame"; fail=1; fi
grep -q 'libSDL2_mixer.*generating link map' "$dir/sound" || { echo "the sound run never opened its sound"; fail=1; }
if grep -E 'libcurl.*generating link map' "$dir/sound"; then echo "a game without a board mapped libcurl"; fail=1; fi

run muted --mute
if grep -E 'libSDL2_mixer.*generating link map' "$dir/muted"; then echo "a muted window mapped the mixer"; fail=1; fi

[ $fail -eq 0 ] && echo "window libraries: ok"
exit $fail
