#!/usr/bin/env bash
# The language: the system's at the first start, Russian chosen in the settings window, and Russian again
# at the next start with the same data, before the first text shows; "Progress" and "Settings" untouched.
source "$(dirname "$0")/headless_common.sh" "$1"
unset LANGUAGE LC_ALL LC_MESSAGES
LANG=es_ES.UTF-8 run_headless system "at 1 quit"
grep -q "^0 0.000 locale es$" "$trace" || fail "a Spanish system did not start in Spanish"
[ ! -e "$dir/data/settings.json" ] || ! grep -q Locale "$dir/data/settings.json" || fail "the system's language was stored"

LANG=en_GB.UTF-8 run_headless choose "
when window Lobby open then +6 tap LobbyWindow/SettingsButton
when window Settings open then +0.3 tap SettingsWindow/NextButton
when locale de then +0.3 tap SettingsWindow/NextButton
when locale es then +0.3 tap SettingsWindow/NextButton
when locale ru then +0.3 tap SettingsWindow/CloseButton
when window Settings close then +0.3 quit" --seconds 30
grep -q "^0 0.000 locale en$" "$trace" || fail "an English system did not start in English"
[ "$(count_of "save Locale")" = 3 ] || fail "each choice is stored once: $(count_of "save Locale")"
[ "$(stored Locale)" = ru ] || fail "stored '$(stored Locale)', not ru"
progress=$(stored Progress)
settings=$(stored Settings)

LANG=en_GB.UTF-8 run_headless restart "at 1 quit"
[ "$(awk '$3 == "locale" { print $1, $2, $4; exit }' "$trace")" = "0 0.000 ru" ] ||
  fail "the next start did not select Russian first"
[ "$(count_of "locale")" = 1 ] || fail "the locale changed again after the start"
[ "$(stored Progress)" = "$progress" ] && [ "$(stored Settings)" = "$settings" ] || fail "Progress or Settings changed"
[ "$(stored Locale)" = ru ] || fail "the stored locale changed"

run_headless override "at 1 quit" --locale de
grep -q "^0 0.000 locale de$" "$trace" || fail "--locale de did not start in German"
[ "$(stored Locale)" = ru ] || fail "--locale was stored"
sed -i 's/"Locale":"ru"/"Locale":"xx"/' "$dir/data/settings.json"
LANG=de_CH.UTF-8 run_headless unknown "at 1 quit"
grep -q "^0 0.000 locale de$" "$trace" || fail "a stored code without a table did not fall back to the system's"
[ "$(count_of "log warning The stored locale 'xx'")" = 1 ] || fail "no single warning for the stored 'xx'"
echo "headless locale restart: ok"
