#!/usr/bin/env bash
# Music turned off in the pause window stays off after the game is quit and started again with the same
# data: the next run stores the switch as the player left it.
source "$(dirname "$0")/headless_common.sh" "$1"
run_headless first "
# The curtain covers the lobby for under a second after it loads.
when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +2 tap Hud/ExitButton
when window Pause open then +0.3 tap PauseWindow/MusicSwitcher
when sound Buttons then +0.3 tap PauseWindow/CloseButton
when window Pause close then +0.5 quit" --seconds 60
[ "$(count_of "save Settings")" = 1 ] || fail "closing the pause window did not store the settings"
stored Settings | grep -q 'IsActiveMusic\\":false' || fail "the pause window stored music on"

run_headless second "
when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +1 quit" --seconds 60
[ "$(count_of "state GameLoopState")" = 1 ] || fail "the second start never reached a run"
stored Progress | grep -q 'IsActiveMusic\\":false' || fail "after a new start the run stored music on: $(stored Progress)"
echo "headless settings restart: ok"
