#!/usr/bin/env bash
# From an empty data folder: fail -> lobby -> play; then pause -> leaderboard -> close -> pause -> close, and
# the run goes on with no window left open.
source "$(dirname "$0")/headless_common.sh" "$@"
run_headless flow 'when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 tap ContinueWindow/CloseButton
when window Fail open then +0.5 tap FailWindow/ReturnLobbyButton
when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +2 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/LeaderboardButton
when window Leaderboard open then +0.5 tap LeaderboardWindow/CloseButton
when window Leaderboard close then +0.5 tap PauseWindow/CloseButton
when window Pause close then +3 quit' --seconds 900

fail_open=$(first_of "window Fail open") ; [ -n "$fail_open" ] || fail "the first run never reached the fail window"
lobby=$(first_of "state LobbyState" "$fail_open") ; [ -n "$lobby" ] || fail "the fail window's lobby button did not reach the lobby"
second_run=$(first_of "state GameLoopState" "$lobby") ; [ -n "$second_run" ] || fail "play from the lobby did not start a run"
pause=$(first_of "window Pause open" "$second_run") ; [ -n "$pause" ] || fail "the HUD's pause button opened no pause window"
board=$(first_of "window Leaderboard open" "$pause") ; [ -n "$board" ] || fail "the pause window's leaderboard button opened nothing"
board_closed=$(first_of "window Leaderboard close" "$board") ; [ -n "$board_closed" ] || fail "the leaderboard did not close"
pause_closed=$(first_of "window Pause close" "$board_closed") ; [ -n "$pause_closed" ] || fail "the pause window did not close after the leaderboard"
after=$(awk -v t="$pause_closed" 'BEGIN { print t + 0.01 }')
[ "$(count_of "window" "$after")" = 0 ] || fail "a window opened after the pause window closed"
[ "$(count_of "died" "$second_run")" = 0 ] || fail "the second run ended while it should go on"
echo "flow windows: ok (fail at $fail_open s, lobby at $lobby s, pause at $pause s, resumed at $pause_closed s)"
