#!/usr/bin/env bash
# The lobby's curtain lifts soon after the lobby is ready, on the first load and on a return from a run:
# Play tapped 1.2 s after the lobby state begins starts the run both times.
source "$(dirname "$0")/headless_common.sh" "$@"
run_headless lobby 'when state LobbyState then +1.2 tap LobbyWindow/PlayButton
when state GameLoopState then +1 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/ReturnLobbyButton
when state LobbyState then +1.2 tap LobbyWindow/PlayButton
when state GameLoopState then +1 quit' --seconds 60

first_lobby=$(first_of "state LobbyState") ; [ -n "$first_lobby" ] || fail "the game never reached the lobby"
first_run=$(first_of "state GameLoopState" "$first_lobby") ; [ -n "$first_run" ] || fail "Play tapped 1.2 s into the first lobby started no run"
back=$(first_of "state LoadLobbyState" "$first_run") ; [ -n "$back" ] || fail "the pause window's lobby button did not return to the lobby"
second_lobby=$(first_of "state LobbyState" "$back") ; [ -n "$second_lobby" ] || fail "the return never reached the lobby"
second_run=$(first_of "state GameLoopState" "$second_lobby") ; [ -n "$second_run" ] || fail "Play tapped 1.2 s after the return started no run"
for pair in "$first_lobby $first_run" "$second_lobby $second_run"; do
  awk -v p="$pair" 'BEGIN { split(p, t, " "); exit !(t[2] - t[1] < 2.0) }' || fail "the run began too long after the lobby ($pair)"
done
echo "headless quick lobby: ok (runs at $first_run s and $second_run s, lobbies at $first_lobby s and $second_lobby s)"
