#!/usr/bin/env bash
# Ten restarts and ten lobby returns in a row from the pause window: no stale window, and at every return to
# the lobby the same count of scene objects as at the first return (nothing of the levels left over) and a
# flat resident memory.
source "$(dirname "$0")/headless_common.sh" "$@"
# Each step is armed by the one before it.
script='when window Lobby open then +1 census
when census then +5 tap LobbyWindow/PlayButton'
for i in $(seq 10); do
  script+="
when state GameLoopState then +1 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/RestartButton"
done
for i in $(seq 10); do
  script+="
when state GameLoopState then +1 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/ReturnLobbyButton
when window Lobby open then +1 census"
  [ "$i" -lt 10 ] && script+="
when census then +5 tap LobbyWindow/PlayButton"
done
script+="
when census then +0.5 quit"
run_headless cycles "$script" --seconds 1200

census() { awk -v field="$1" '$3 == "census" { print $field }' "$trace"; }
[ "$(census 5 | wc -l)" = 11 ] || fail "the cycles did not all complete: $(census 5 | wc -l) of 11 census lines"
[ "$(count_of "state GameLoopState")" = 20 ] || fail "$(count_of "state GameLoopState") runs started, want 20"
returns=$(census 5 | tail -n 10 | sort -u)
[ "$(wc -l <<< "$returns")" = 1 ] || fail "scene objects left over: the lobby held $(census 5 | tr '\n' ' ')objects"
first_rss=$(census 7 | sed -n 2p)
last_rss=$(census 7 | tail -n 1)
growth=$((last_rss - first_rss))
[ "$growth" -lt 4096 ] || fail "resident memory grew by $growth KB over the lobby returns ($first_rss -> $last_rss KB)"
[ "$(count_of "window Pause open")" = "$(count_of "window Pause close")" ] || fail "a pause window stayed open"
[ "$(count_of "window Continue")" = 0 ] && [ "$(count_of "window Fail")" = 0 ] || fail "a window of a left run opened"
echo "flow cycles: ok ($(census 5 | head -n 1) objects in the first lobby, $returns at every return; resident $first_rss -> $last_rss KB)"
