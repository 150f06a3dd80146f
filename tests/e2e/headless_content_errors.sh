#!/bin/bash
# Bad content ends the start with one line naming the file and the JSON path, and exit code 3: a syntax error
# or a text without a string-table key in a window that only opens at a pause is found as the game starts, a
# level scene without the hero's start point is named when the level loads.
set -uo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

# expect NAME PATTERN ARGS...: exit code 3 and one "bad content" line matching PATTERN.
expect() {
  local name="$1" pattern="$2"
  shift 2
  "$voltrix" --headless --assets "$dir/assets" --seconds 12 "$@" > /dev/null 2> "$dir/err"
  local rc=$?
  if [ $rc -ne 3 ]; then echo "$name: exit code $rc, expected 3"; cat "$dir/err"; fail=1; return; fi
  if [ "$(grep -c '^voltrix: bad content: ' "$dir/err")" -ne 1 ] || ! grep -q "$pattern" "$dir/err"; then
    echo "$name: expected one line matching '$pattern'"; cat "$dir/err"; fail=1
  fi
}

fresh() { rm -rf "$dir/assets"; cp -r "$(dirname "$0")/../../assets" "$dir/assets"; }

fresh
printf '{"name": "PauseWindow", "components": [' > "$dir/assets/UI/Windows/PauseWindow.json"
expect "pause window syntax" 'UI/Windows/PauseWindow.json: .*parse error'

fresh
sed -i 's/"m_key": "pause.title"/"m_key": "pause.no-such-key"/' "$dir/assets/UI/Windows/PauseWindow.json"
expect "pause window text without a key" "UI/Windows/PauseWindow.json: .*/m_key: 'pause.no-such-key' is not in the string tables"

fresh
sed -i 's/"tag": "InitialPoint",//' "$dir/assets/Scenes/02_Main.json"
printf 'when window Lobby open then +6 tap LobbyWindow/PlayButton\n' > "$dir/play"
expect "level without a start point" 'Scenes/02_Main.json: /objects: .*"InitialPoint"' --script "$dir/play"

fresh
sed -i 's/"_capacity": 12/"_capacity": 2000000000/' "$dir/assets/Road/RoadGenerator/RoadGenerator.json"
expect "road pool beyond its bound" 'RoadGenerator.json: /components/[0-9]*/_capacity: expected a number of at most 64'

exit $fail
