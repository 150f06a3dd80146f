#!/usr/bin/env bash
# The window boots to the lobby and draws it once the loading curtain has gone: the night sky at the top,
# the robot in the middle (lit or shaded as it turns), its glowing stand below.
source "$(dirname "$0")/window_common.sh" "$@"
run_window lobby "when window Lobby open then +6.5 quit" --seconds 90 --screenshot "$dir/lobby.png" &&
  expect_trace lobby "state LobbyState" &&
  expect_picture "$dir/lobby.png" --size 540 960 --varied 0.3 \
    --region 0 0 0.3 0.03 --has '#0A1838' 0.6 \
    --region 0.3 0.45 0.7 0.55 --has '#8098BC' 0.4 \
    --region 0.08 0.64 0.92 0.72 --has '#28B8F8' 0.3
finish "window lobby"
