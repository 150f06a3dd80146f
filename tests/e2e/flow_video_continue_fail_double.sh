#!/usr/bin/env bash
# A whole game from an empty data folder: play -> die -> continue by video -> die -> the countdown runs out
# -> fail -> double the result by video -> restart.
source "$(dirname "$0")/headless_common.sh" "$@"
run_headless flow 'at 0 ad complete
when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 tap ContinueWindow/ShowAdButton
when window Fail open then +0.5 tap FailWindow/ShowAdButton
when ad OnShowComplete then +1 tap FailWindow/RestartButton
when state LoadLevelState then +2 quit' --seconds 900

first_death=$(first_of "died") ; [ -n "$first_death" ] || fail "the first run never died"
watched=$(first_of "ad OnShowComplete Rewarded_Android Completed" "$first_death") ; [ -n "$watched" ] || fail "the continue video was not watched"
second_death=$(first_of "died" "$watched") ; [ -n "$second_death" ] || fail "the revived robot never died again"
[ "$(count_of "window Continue open" "$second_death")" = 1 ] || fail "the second death did not offer a continue"
countdown_over=$(first_of "window Continue close" "$second_death") ; [ -n "$countdown_over" ] || fail "the continue countdown never ran out"
fail_open=$(first_of "window Fail open" "$countdown_over") ; [ -n "$fail_open" ] || fail "no fail window after the countdown"
[ "$(count_of "ad OnShowComplete" "$fail_open")" = 1 ] || fail "the doubling video was not watched once"
restart=$(first_of "state LoadLevelState" "$fail_open") ; [ -n "$restart" ] || fail "the restart button did not reload the level"
[ "$(count_of "window Fail open" "$restart")" = 0 ] || fail "a fail window outlived the restart"
best=$(stored Progress | sed -n 's/.*BestResult\\":\([0-9]*\).*/\1/p')
last=$(stored Progress | sed -n 's/.*LastResult\\":\([0-9]*\).*/\1/p')
[ -n "$best" ] && [ "$best" -gt 0 ] || fail "no best result was stored ($(stored Progress))"
echo "flow video, continue, fail, double: ok (died at $first_death s and $second_death s, fail at $fail_open s, best $best, last $last)"
