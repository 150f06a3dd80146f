#!/usr/bin/env bash
# From an empty data folder: lobby -> settings -> all three switches off -> close -> quit; a new start with
# the same data folder shows them off, and the run's sounds, music and vibration stay silent.
source "$(dirname "$0")/headless_common.sh" "$@"
run_headless switch_off 'when window Lobby open then +6 tap LobbyWindow/SettingsButton
when window Settings open then +0.5 tap SettingsWindow/SfxSwitcher
when sound Buttons then +0.5 tap SettingsWindow/MusicSwitcher
when sound Buttons then +0.5 tap SettingsWindow/VibrationSwitcher
when sound Buttons then +0.5 tap SettingsWindow/CloseButton
when window Settings close then +0.5 quit' --seconds 60
[ -n "$(first_of "window Settings close")" ] || fail "the settings window did not close"
settings=$(stored Settings)
for flag in IsActiveSfx IsActiveMusic IsActiveVibration; do
  grep -q "$flag\\\\\":false" <<< "$settings" || fail "$flag was not stored off: $settings"
done

run_headless play_silent 'when window Lobby open then +6 tap LobbyWindow/PlayButton
when window Continue open then +0.5 quit' --seconds 900
[ -n "$(first_of "died")" ] || fail "the silent run never ended"
[ "$(count_of "trap")" -gt 0 ] || fail "the silent run met no trap zone, so vibration was never put to the test"
[ "$(count_of "vibrate")" = 0 ] || fail "the phone vibrated with vibration off"
audible=$(grep -E ' (sound|music) ' "$trace" | grep -vc ' muted$' || true)
[ "$audible" = 0 ] || fail "$audible sounds or music played aloud with both switched off"
[ "$(count_of "music")" -gt 0 ] || fail "no music was started at all"
echo "flow settings off: ok ($(count_of "sound") effects and $(count_of "music") music starts, all muted; no vibration)"
