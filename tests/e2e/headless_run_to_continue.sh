#!/usr/bin/env bash
# A scripted run: the lobby's play button starts a level, the run stores the progress, and a hero that is
# never steered dies; the continue window opens 1.2 s after the death.
set -euo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/play.script" <<'SCRIPT'
# The curtain covers the lobby for under a second after it loads.
when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 quit
SCRIPT
"$voltrix" --headless --data-dir "$dir/data" --seconds 240 --trace --script "$dir/play.script" > "$dir/trace.txt"
fail() { echo "$1"; grep -v ' sound \| item \| log info ' "$dir/trace.txt" | tail -n 30; exit 1; }
grep -q ' state GameLoopState$' "$dir/trace.txt" || fail "the run never started"
run_save=$(awk '$3 == "state" && $4 == "GameLoopState" { f = $1 } f != "" && $3 == "save" && $4 == "Progress" { print $1; exit }' "$dir/trace.txt")
[ -n "$run_save" ] || fail "no Progress stored when the run began"
died=$(awk '$3 == "died" { print $2; exit }' "$dir/trace.txt")
[ -n "$died" ] || fail "the unsteered hero never died"
opened=$(awk '$3 == "window" && $4 == "Continue" && $5 == "open" { print $2; exit }' "$dir/trace.txt")
[ -n "$opened" ] || fail "the continue window never opened"
awk -v d="$died" -v o="$opened" 'BEGIN { g = o - d; exit !(g > 1.18 && g < 1.24) }' || fail "continue opened $died -> $opened, not 1.2 s after the death"
grep -q '"Progress"' "$dir/data/settings.json" || fail "settings.json holds no Progress"
grep -q 'IsDied\\":true' "$dir/data/settings.json" || fail "the stored progress does not record the death"
echo "headless run to continue: ok (died at $died s, continue at $opened s)"
