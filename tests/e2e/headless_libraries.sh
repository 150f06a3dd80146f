#!/usr/bin/env bash
# A headless run loads no window, GL, sound or network library; one that writes a screenshot loads GL and
# EGL, and still neither SDL nor the mixer. Without a board, no run loads libcurl. The dynamic loader lists every object it maps, dlopen'ed ones included.
set -uo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
loaded() {
  LD_DEBUG=files "$voltrix" "$@" 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\) \[0\];  generating link map.*/\1/p' | sort -u
}

loaded --headless --frames 2 > "$dir/plain"
if [ ! -s "$dir/plain" ]; then echo "no loader output: cannot tell what was loaded"; exit 1; fi
if grep -E 'SDL|GL|EGL|gbm|asound|pulse|fluidsynth|curl|ssl|voltrix_(gl|window|net)' "$dir/plain"; then
  echo "the headless run loaded the libraries above"; fail=1
fi

loaded --headless --frames 2 --screenshot "$dir/last.png" > "$dir/shot"
grep -q 'libvoltrix_gl.so' "$dir/shot" || { echo "the screenshot run did not load libvoltrix_gl.so"; fail=1; }
if grep -E 'SDL|asound|pulse|fluidsynth|curl|voltrix_(window|net)' "$dir/shot"; then
  echo "the screenshot run loaded the window or sound libraries above"; fail=1
fi
[ -s "$dir/last.png" ] || { echo "no screenshot written"; fail=1; }
[ $fail -eq 0 ] && echo "headless libraries: ok"
exit $fail
