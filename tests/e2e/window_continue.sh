#!/usr/bin/env bash
# A run steered away from the batteries drains the robot; it dies and the continue window opens, dimming
# the stopped road behind it.
source "$(dirname "$0")/window_common.sh" "$@"
script='when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +0.5 press 270 700
when item then +0.6 move 520 700
when window Continue open then +1 quit'
run_window continue "$script" --seconds 200 --screenshot "$dir/continue.png" &&
  expect_trace continue "died" &&
  expect_trace continue "window Continue open" &&
  expect_picture "$dir/continue.png" --size 540 960 --varied 0.05 --tolerance 16 \
    --region 0.05 0.8 0.95 0.95 --has '#181828' 0.6 \
    --region 0.05 0.8 0.95 0.95 --lacks '#2A2C3A' 0.2
finish "window continue"
