#!/usr/bin/env bash
# The lobby, settings, pause, continue and fail windows in one language (`--locale`), as screenshots of a
# scripted headless run. Every label drawn fits its box (a label that does not logs a warning, which fails
# the run); the window layout test checks the same windows for overlaps.
#   headless_locale_tour.sh VOLTRIX IMAGE_CHECK LOCALE [KEEP_DIR]   (KEEP_DIR: where to leave the pictures)
source "$(dirname "$0")/headless_common.sh" "$1"
image_check="$2"
locale="$3"
keep="${4:-}"
tour="
when window Lobby open then +6 tap LobbyWindow/SettingsButton
when window Settings open then +0.5 tap SettingsWindow/CloseButton
when window Lobby open then +0.5 tap LobbyWindow/PlayButton
when state GameLoopState then +2 tap Hud/ExitButton
when window Pause open then +0.5 tap PauseWindow/CloseButton
when window Continue open then +0.5 tap ContinueWindow/CloseButton
when window Fail open then +0.5 quit"
# The run is deterministic: a first pass finds when each window opens, the second takes the pictures.
run_headless "probe-$locale" "$tour" --locale "$locale" --seed 7 --seconds 200
[ "$(first_of "locale $locale")" = "0.000" ] || fail "$locale: not selected at the start"
settings=$(first_of "window Settings open")
[ -n "$settings" ] || fail "$locale: the settings window never opened"
shots=(--screenshot-at "$(awk -v t="$settings" 'BEGIN { print t - 0.3 }')" "$dir/$locale-lobby.png")
for window in Settings Pause Continue Fail; do
  at=$(first_of "window $window open")
  [ -n "$at" ] || fail "$locale: the $window window never opened"
  shots+=(--screenshot-at "$(awk -v t="$at" 'BEGIN { print t + 0.4 }')" "$dir/$locale-${window,,}.png")
done
run_headless "$locale" "$tour" --locale "$locale" --seed 7 --seconds 200 "${shots[@]}"
if grep -q "does not fit" "$trace"; then fail "$locale: $(grep -m1 "does not fit" "$trace")"; fi
for shot in lobby settings pause continue fail; do
  "$image_check" "$dir/$locale-$shot.png" --size 540 960 --varied 0.03 || fail "$locale-$shot.png"
  [ -z "$keep" ] || cp "$dir/$locale-$shot.png" "$keep/"
done
echo "headless locale tour $locale: ok"
