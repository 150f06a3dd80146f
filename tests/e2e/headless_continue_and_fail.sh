#!/usr/bin/env bash
# A scripted run through the windows: the unsteered hero dies, a watched video revives it and the run goes
# on; at the second death the continue window is closed, the fail window opens, and its restart button
# starts a new run.
set -euo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/play.script" <<'SCRIPT'
at 0 ad complete
# The curtain covers the lobby for under a second after it loads.
when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 tap ContinueWindow/ShowAdButton
when window Continue open then +0.5 tap ContinueWindow/CloseButton
when window Fail open then +0.5 tap FailWindow/RestartButton
when state LoadLevelState then +2 quit
SCRIPT
"$voltrix" --headless --data-dir "$dir/data" --seconds 600 --trace --script "$dir/play.script" > "$dir/trace.txt"
fail() { echo "$1"; grep -v ' sound \| item \| log info ' "$dir/trace.txt" | tail -n 40; exit 1; }
first_of() { awk -v want="$1" -v after="${2:-0}" '$2 + 0 >= after + 0 && index(substr($0, index($0, $3)), want) == 1 { print $2; exit }' "$dir/trace.txt"; }

first_continue=$(first_of "window Continue open") ; [ -n "$first_continue" ] || fail "the first death opened no continue window"
grep -q ' ad OnShowComplete Rewarded_Android Completed$' "$dir/trace.txt" || fail "the video was never watched to the end"
revived=$(first_of "window Continue close" "$first_continue") ; [ -n "$revived" ] || fail "the continue window never went"
second_death=$(first_of "died" "$revived") ; [ -n "$second_death" ] || fail "the revived run never died again"
awk -v r="$revived" -v d="$second_death" 'BEGIN { exit !(d - r > 1.0) }' || fail "the run did not go on after the revive ($revived -> $second_death)"
awk -v r="$revived" -v d="$second_death" '$2 + 0 > r + 0 && $2 + 0 < d + 0 && $3 == "window" && $4 == "Fail" { bad = 1 } END { exit bad }' "$dir/trace.txt" \
  || fail "a fail window opened during the continued run"
fail_open=$(first_of "window Fail open" "$second_death") ; [ -n "$fail_open" ] || fail "closing the continue window opened no fail window"
restart=$(first_of "state LoadLevelState" "$fail_open") ; [ -n "$restart" ] || fail "the restart button did not reload the level"
again=$(first_of "state GameLoopState" "$restart") ; [ -n "$again" ] || fail "the restarted level never reached the game loop"
echo "headless continue and fail: ok (revived at $revived s, died again at $second_death s, fail at $fail_open s, new run at $again s)"
