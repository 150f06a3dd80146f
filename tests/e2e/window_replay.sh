#!/usr/bin/env bash
# A windowed run is recorded (steering, a pause, a death, a continue by video) and replayed headless: the
# two traces are equal line for line. A damaged replay and one of another format are refused with exit 2.
source "$(dirname "$0")/window_common.sh" "$@"
# A robot that starts with little energy dies within seconds, so the windowed run stays short on a busy
# machine; the replay reads the same assets.
assets_dir="$(dirname "$0")/../../assets"
cp -r "$assets_dir" "$dir/assets"
sed -i 's/"_defaultEnergyValue": 100/"_defaultEnergyValue": 24/' "$dir/assets/Hero/Prefabs/Hero.json"
grep -q '"_defaultEnergyValue": 24' "$dir/assets/Hero/Prefabs/Hero.json" || { echo "the hero template changed: update this test"; exit 1; }
script='when window Lobby open then +6 tap LobbyWindow/PlayButton
at 7 press 270 700
at 7.4 move 430 700
at 7.8 release
at 8.2 tap Hud/ExitButton
when window Pause open then +1 tap PauseWindow/CloseButton
when window Continue open then +1 tap ContinueWindow/ShowAdButton
when window Continue close then +2 quit'
run_window record "$script" --seconds 240 --assets "$dir/assets" --record "$dir/run.replay" &&
  expect_trace record "window Pause open" &&
  expect_trace record "died" &&
  expect_trace record "ad OnShowComplete" &&
  expect_trace record "window Continue close"

if [ -s "$dir/run.replay" ]; then
  "$voltrix" --headless --assets "$dir/assets" --replay "$dir/run.replay" --trace > "$dir/replay.trace" 2> "$dir/replay.err" ||
    { echo "the replay failed:"; cat "$dir/replay.err"; failures=$((failures + 1)); }
  if ! diff "$dir/record.trace" "$dir/replay.trace" > "$dir/trace.diff"; then
    echo "the replayed trace differs from the recorded one:"; head -n 20 "$dir/trace.diff"; failures=$((failures + 1))
  fi

  # Refused files: cut off before its end, another format, a malformed frame.
  head -n 20 "$dir/run.replay" > "$dir/cut.replay"
  sed '1s/.*/voltrix-replay 99/' "$dir/run.replay" > "$dir/future.replay"
  sed '12s/.*/f nonsense/' "$dir/run.replay" > "$dir/garbled.replay"
  for bad in cut future garbled; do
    "$voltrix" --headless --replay "$dir/$bad.replay" > /dev/null 2> "$dir/$bad.err"
    rc=$?
    if [ $rc -ne 2 ] || ! grep -q "$bad.replay" "$dir/$bad.err"; then
      echo "the $bad replay: exit $rc, want 2 and a message naming the file:"; cat "$dir/$bad.err"; failures=$((failures + 1))
    fi
  done
  grep -q "incompatible version" "$dir/future.err" || { echo "the future replay's message does not say why"; failures=$((failures + 1)); }
  grep -q "garbled.replay:12:" "$dir/garbled.err" || { echo "the garbled replay's message names no line"; failures=$((failures + 1)); }
else
  echo "no replay was written"; failures=$((failures + 1))
fi
finish "window replay"
