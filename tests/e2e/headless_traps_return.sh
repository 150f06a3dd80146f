#!/usr/bin/env bash
# A hero held in one lane and revived by every video keeps meeting live trap zones more than five minutes
# into the run: zones it touched come back up when their sections are laid again.
source "$(dirname "$0")/headless_common.sh" "$1"
revives=$(for i in $(seq 1 90); do echo "when window Continue open then +0.5 tap ContinueWindow/ShowAdButton"; done)
run_headless lane "
# The curtain covers the lobby for under a second after it loads; videos complete unless scripted otherwise.
when window Lobby open then +6 tap LobbyWindow/PlayButton
at 380 quit
$revives" --seconds 400

run=$(first_of "state GameLoopState") ; [ -n "$run" ] || fail "the run never started"
late=$(awk -v r="$run" 'BEGIN { print r + 300 }')
[ "$(count_of "window Fail open")" = 0 ] || fail "a video did not revive the hero"
traps=$(count_of "trap" "$late")
[ "$traps" -gt 0 ] || fail "no trap zone met after five minutes of the run ($(count_of "trap") in all)"
echo "headless traps return: ok ($traps trap zones met after $late s, $(count_of "died") deaths, $(count_of "trap") zones in all)"
