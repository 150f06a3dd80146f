#!/usr/bin/env bash
# A headless run of the bot is recorded and played back: the playback passes every second's check. Played on
# content with one road speed changed, it warns with both fingerprints and names the second where the runs
# part, exit 1. A refused file exits 2 and names the file and line.
set -uo pipefail
voltrix="$1"
assets="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

"$voltrix" --headless --autoplay --seconds 20 --record "$dir/run.replay" > /dev/null 2>&1 || fail "the recording failed"
[ "$(grep -c '^check ' "$dir/run.replay")" -ge 19 ] || fail "the recording holds no check for each second"

"$voltrix" --headless --replay "$dir/run.replay" > /dev/null 2> "$dir/same.err" || { fail "the playback failed:"; cat "$dir/same.err"; }
grep -q "voltrix: warning" "$dir/same.err" && { fail "the playback on the same content warns:"; cat "$dir/same.err"; }

cp -r "$assets" "$dir/assets"
sed -i 's/"_speed": 14,/"_speed": 15,/' "$dir/assets/Road/RoadGenerator/RoadGenerator.json"
grep -q '"_speed": 15,' "$dir/assets/Road/RoadGenerator/RoadGenerator.json" || fail "the road template changed: update this test"
"$voltrix" --headless --assets "$dir/assets" --replay "$dir/run.replay" > /dev/null 2> "$dir/changed.err"
rc=$?
[ $rc -eq 1 ] || fail "the playback on changed content: exit $rc, want 1"
grep -Eq "recorded on other content \(fingerprint [0-9a-f]{16}, this content [0-9a-f]{16}\)" "$dir/changed.err" ||
  { fail "no warning of other content:"; cat "$dir/changed.err"; }
grep -Eq "run.replay: the run parts from the recorded one at second [0-9]+ " "$dir/changed.err" ||
  { fail "no second where the runs part:"; cat "$dir/changed.err"; }

printf 'voltrix-replay 2\nframes\nf 0.1 *x\nend\n' > "$dir/bad.replay"
"$voltrix" --headless --replay "$dir/bad.replay" > /dev/null 2> "$dir/bad.err"
rc=$?
[ $rc -eq 2 ] && grep -q "bad.replay:3: 'x' is not a whole number" "$dir/bad.err" ||
  { fail "the bad replay: exit $rc, want 2 with file and line:"; cat "$dir/bad.err"; }

[ $failures -eq 0 ] && echo "headless replay: ok"
exit $failures
