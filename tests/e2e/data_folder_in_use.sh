#!/usr/bin/env bash
# Two copies of the game on one data folder: the second says which process holds the folder and exits 1
# without writing anything there; once the first is gone, the folder is free again.
set -uo pipefail
voltrix="$1"
dir=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill "$first" 2> /dev/null; rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }

"$voltrix" --headless --data-dir "$dir/data" --seconds 100000 > /dev/null 2>&1 &
first=$!
for _ in $(seq 100); do
  [ "$(cat "$dir/data/settings.lock" 2> /dev/null)" = "$first" ] && break
  sleep 0.05
done
[ "$(cat "$dir/data/settings.lock" 2> /dev/null)" = "$first" ] || fail "the first copy never locked its folder"
before=$(cd "$dir/data" && ls -l --time-style=full-iso && stat -c %y . && md5sum ./*)

"$voltrix" --headless --data-dir "$dir/data" --frames 600 > /dev/null 2> "$dir/second.err"
rc=$?
[ $rc -eq 1 ] || fail "the second copy: exit $rc, want 1"
grep -q "data folder $dir/data is in use by another copy of the game (process $first)" "$dir/second.err" ||
  { cat "$dir/second.err"; fail "the second copy does not say which process holds the folder"; }
[ "$(cd "$dir/data" && ls -l --time-style=full-iso && stat -c %y . && md5sum ./*)" = "$before" ] || fail "the second copy wrote into the folder"

kill "$first"
wait "$first" 2> /dev/null
first=""
"$voltrix" --headless --data-dir "$dir/data" --frames 60 > /dev/null 2> "$dir/third.err" ||
  { cat "$dir/third.err"; fail "the folder stays locked after the first copy ended"; }
echo "data folder in use: ok"
