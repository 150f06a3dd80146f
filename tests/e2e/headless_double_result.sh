#!/usr/bin/env bash
# The fail window's video doubles a run's result once: after the leaderboard the new fail window offers no
# second doubling, and the doubled result is stored before the player quits from the fail window.
source "$(dirname "$0")/headless_common.sh" "$1"
run_headless double "
at 0 ad complete
at 0 ad complete
# The curtain covers the lobby for under a second after it loads.
when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 tap ContinueWindow/CloseButton
when window Fail open then +0.5 tap FailWindow/ShowAdButton
when ad OnShowComplete then +0.5 tap FailWindow/LeaderboardButton
when window Leaderboard open then +0.5 tap LeaderboardWindow/CloseButton
when sound Buttons then +0.5 tap FailWindow/ShowAdButton
when window Fail open then +1 quit" --seconds 600 2> "$dir/double.err"

died=$(first_of "died") ; [ -n "$died" ] || fail "the unsteered hero never died"
result=$(awk -v d="$died" '$2 + 0 <= d + 0 && $3 == "item" { n = $5 } END { print n + 0 }' "$trace")
[ "$(count_of "window Fail open")" = 2 ] || fail "the leaderboard did not lead back to a fail window"
[ "$(count_of "ad OnShowComplete")" = 1 ] || fail "a second video was shown for the same run"
grep -q 'ShowAdButton' "$dir/double.err" || fail "the second fail window still offered the doubling"
doubled=$((result * 2))
stored Progress | grep -q "BestResult\\\\\":$doubled}" || fail "stored best is not the doubled $doubled: $(stored Progress)"
stored Progress | grep -q "LastResult\\\\\":$doubled," || fail "stored result is not the doubled $doubled: $(stored Progress)"
echo "headless double result: ok (result $result stored doubled as $doubled)"
