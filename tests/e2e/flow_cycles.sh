#!/usr/bin/env bash
# Ten restarts and ten lobby returns in a row from the pause window: no stale window, the world's scene
# objects back to their count after the first level load, and the resident memory flat.
source "$(dirname "$0")/headless_common.sh" "$@"
script='when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +1 census'
for i in $(seq 10); do
  script+="
when state GameLoopState then +1.5 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/RestartButton
when state GameLoopState then +1 census"
done
for i in $(seq 10); do
  script+="
when state GameLoopState then +1.5 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/ReturnLobbyButton
when window Lobby open then +1 tap LobbyWindow/PlayButton
when state GameLoopState then +1 census"
done
script+="
when census then +0.5 quit"
run_headless cycles "$script" --seconds 1200

[ "$(count_of "census")" = 21 ] || fail "the cycles did not all complete: $(count_of "census") of 21 census lines"
objects=$(awk '$3 == "census" { print $5 }' "$trace" | sort -u)
[ "$(wc -l <<< "$objects")" = 1 ] || fail "scene objects left over: the counts after each load were $(awk '$3 == "census" { printf "%s ", $5 }' "$trace")"
first_rss=$(awk '$3 == "census" { print $7; exit }' "$trace")
last_rss=$(awk '$3 == "census" { v = $7 } END { print v }' "$trace")
growth=$((last_rss - first_rss))
[ "$growth" -lt 4096 ] || fail "resident memory grew by $growth KB over 20 reloads ($first_rss -> $last_rss KB)"
[ "$(count_of "window Pause open")" = "$(count_of "window Pause close")" ] || fail "a pause window stayed open"
[ "$(count_of "window Continue")" = 0 ] && [ "$(count_of "window Fail")" = 0 ] || fail "a window of a left run opened"
echo "flow cycles: ok ($objects scene objects after every load, resident memory $first_rss -> $last_rss KB)"
