#!/usr/bin/env bash
# A player called away during the continue countdown keeps the offer: the countdown stands still while the
# game has no focus and runs out only after the player is back. The recorded run carries the focus loss, and
# its replay gives the same trace.
source "$(dirname "$0")/headless_common.sh" "$@"
run_headless focus 'when state LobbyState then +1.2 tap LobbyWindow/PlayButton
when window Continue open then +1.5 focus lost
when focus lost then +8 focus back
when window Fail open then +0.5 quit' --seconds 400 --record "$dir/run.replay"

continue_open=$(first_of "window Continue open") ; [ -n "$continue_open" ] || fail "the unsteered hero never reached the continue window"
away=$(first_of "focus lost" "$continue_open") ; [ -n "$away" ] || fail "the focus was never lost"
back=$(first_of "focus back" "$away") ; [ -n "$back" ] || fail "the focus never came back"
fail_open=$(first_of "window Fail open" "$continue_open") ; [ -n "$fail_open" ] || fail "the countdown never ran out"
# Five seconds of countdown, of which 1.5 before the player left: 3.5 and a little more after the return.
awk -v b="$back" -v f="$fail_open" 'BEGIN { exit !(f - b > 3.4 && f - b < 4.0) }' \
  || fail "the countdown did not wait for the player (back at $back s, fail window at $fail_open s)"
grep -q ' pause$' "$dir/run.replay" && grep -q ' resume$' "$dir/run.replay" || fail "the replay holds no focus loss and return"

cp "$trace" "$dir/record.trace"
"$voltrix" --headless --data-dir "$dir/replay-data" --trace --replay "$dir/run.replay" > "$dir/replay.trace" \
  || fail "the replay did not play"
diff "$dir/record.trace" "$dir/replay.trace" > "$dir/trace.diff" || { head -n 20 "$dir/trace.diff"; fail "the replayed trace differs"; }
echo "headless focus replay: ok (away $away s to $back s, fail window at $fail_open s)"
