#!/usr/bin/env bash
# Leaving a run in the moment between the hero's death and the continue window: the window belongs to the
# run left behind. Pausing and going to the lobby leaves a usable lobby; pausing and restarting gives a
# new run with no continue window over the living hero.
source "$(dirname "$0")/headless_common.sh" "$1"
run_headless gap "
# The curtain covers the lobby for under a second after it loads.
when window Lobby open then +6 tap LobbyWindow/PlayButton
when died then +0.3 tap Hud/ExitButton
when window Pause open then +0.3 tap PauseWindow/ReturnLobbyButton
when state LobbyState then +6 tap LobbyWindow/PlayButton
when died then +0.3 tap Hud/ExitButton
when window Pause open then +0.3 tap PauseWindow/RestartButton
when state GameLoopState then +3 quit" --seconds 600

first_death=$(first_of "died") ; [ -n "$first_death" ] || fail "the unsteered hero never died"
lobby=$(first_of "state LobbyState" "$first_death") ; [ -n "$lobby" ] || fail "the pause window did not lead to the lobby"
second_run=$(first_of "state GameLoopState" "$lobby") ; [ -n "$second_run" ] || fail "the lobby's play button did not start a run"
[ "$(count_of "window Continue open" "$lobby" "$second_run")" = 0 ] || fail "the left run's continue window opened in the lobby"
second_death=$(first_of "died" "$second_run") ; [ -n "$second_death" ] || fail "the second run never ended"
restart=$(first_of "state LoadLevelState" "$second_death") ; [ -n "$restart" ] || fail "the pause window did not restart"
third_run=$(first_of "state GameLoopState" "$restart") ; [ -n "$third_run" ] || fail "the restart did not start a run"
[ "$(count_of "window Continue open" "$second_death")" = 0 ] || fail "the left run's continue window opened over the new run"
echo "headless death gap: ok (lobby at $lobby s played on at $second_run s; restart at $restart s)"
