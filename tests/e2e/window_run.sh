#!/usr/bin/env bash
# Tapping the lobby's play button in the window starts a run: the road with its lane marks fills the lower
# screen, and the lobby is gone.
source "$(dirname "$0")/window_common.sh" "$@"
script='when window Lobby open then +6 tap LobbyWindow/PlayButton
when state GameLoopState then +2 quit'
run_window run "$script" --seconds 90 --screenshot "$dir/run.png" &&
  expect_trace run "state GameLoopState" &&
  expect_picture "$dir/run.png" --size 540 960 --varied 0.3 \
    --region 0.05 0.8 0.95 0.95 --has '#2A2C3A' 0.7 \
    --region 0 0.25 1 0.95 --has '#D0D0E0' 0.005 \
    --region 0.05 0.8 0.95 0.95 --lacks '#28B8F8' 0.01
finish "window run"
