#!/usr/bin/env bash
# The window at every portrait shape the game fills, from a 3:4 tablet to a 9:21 phone, bare and with a
# 90-pixel notch and a 60-pixel gesture bar (--safe-area): the lobby reaches every edge of the window (its top
# and bottom rows, its left and right columns are not the dark of bars), and with the cut-outs the settings
# button keeps out of the notch. The runs go two at a time.
source "$(dirname "$0")/window_common.sh" "$@"
shapes=(1536x2048 1080x1920 1080x2340 1080x2400 1080x2520)
printf '%s\n' "when window Lobby open then +1.5 quit" > "$dir/lobby.script"

shoot() { # NAME WIDTH HEIGHT ARGS...
  local name="$1" width="$2" height="$3"
  shift 3
  "$voltrix" --data-dir "$dir/data-$name" --trace --script "$dir/lobby.script" --seconds 60 --width "$width" \
    --height "$height" --screenshot "$dir/$name.png" "$@" > "$dir/$name.trace" 2> "$dir/$name.err"
  echo $? > "$dir/$name.rc"
}

runs=()
for shape in "${shapes[@]}"; do
  width=${shape%x*}
  height=${shape#*x}
  shoot "$shape" "$width" "$height" &
  shoot "$shape-cut" "$width" "$height" --safe-area 90,0,60,0 &
  wait
  runs+=("$shape" "$shape-cut")
done

for name in "${runs[@]}"; do
  shape=${name%-cut}
  width=${shape%x*}
  height=${shape#*x}
  if [ "$(cat "$dir/$name.rc")" != 0 ] || grep -q "GL error" "$dir/$name.trace" "$dir/$name.err"; then
    echo "$name: the run failed"; cat "$dir/$name.err"; failures=$((failures + 1)); continue
  fi
  edges=(--tolerance 12
         --region 0 0 1 0.003 --lacks '#05060C' 0.05 --region 0 0.997 1 1 --lacks '#05060C' 0.05
         --region 0 0 0.003 1 --lacks '#05060C' 0.05 --region 0.997 0 1 1 --lacks '#05060C' 0.05
         --region 0 0 1 0.003 --lacks '#000000' 0.05 --region 0 0.997 1 1 --lacks '#000000' 0.05)
  notch=$(awk -v h="$height" 'BEGIN { printf "%.4f", 90 / h }')
  if [ "$name" = "$shape" ]; then
    expect_picture "$dir/$name.png" --size "$width" "$height" --varied 0.3 "${edges[@]}"
  else
    # The settings button (the lobby's top-right corner) is below the notch, not in it.
    expect_picture "$dir/$name.png" --size "$width" "$height" --varied 0.3 "${edges[@]}" \
      --tolerance 48 --region 0.8 0 0.97 "$notch" --lacks '#1FB8FF' 0.01
  fi
done
finish "window shapes"
