#!/usr/bin/env bash
# Boots headless for 3 seconds: the states come in order and nothing is stored before a run.
set -euo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$voltrix" --headless --data-dir "$dir/data" --seconds 3 --trace > "$dir/trace.txt"
states=$(awk '$3 == "state" { print $4 }' "$dir/trace.txt" | paste -sd' ')
expected="BootstrapState LoadProgressState LoadLobbyState LobbyState"
if [ "$states" != "$expected" ]; then
  echo "states: '$states', expected '$expected'"; cat "$dir/trace.txt"; exit 1
fi
# Every line: <frame> <seconds with 3 decimals> <event> ...
if grep -Ev '^[0-9]+ [0-9]+\.[0-9]{3} [a-z]+( .*)?$' "$dir/trace.txt"; then echo "malformed trace lines above"; exit 1; fi
if [ -f "$dir/data/settings.json" ] && grep -q '"Progress"' "$dir/data/settings.json"; then
  echo "Progress stored before any run"; exit 1
fi
echo "headless boot: ok"
