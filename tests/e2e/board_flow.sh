#!/usr/bin/env bash
# The whole game against a real board on loopback: an autoplay run is sent, verified and ranked, and the
# leaderboard panel shows its rank; a run whose board goes down before it ends waits in the store, and is
# sent and ranked once the board is back.
#   board_flow.sh VOLTRIX VOLTRIX_BOARD ASSETS
set -euo pipefail
voltrix="$1"
board_server="$2"
assets="$3"
dir=$(mktemp -d)
board_pid=
stop_board() {
  if [ -n "$board_pid" ]; then
    kill -9 "$board_pid" 2>/dev/null || true
    wait "$board_pid" 2>/dev/null || true
    board_pid=
  fi
}
trap 'stop_board; rm -rf "$dir"' EXIT

fail() {
  echo "board flow: $1"
  tail -n 20 "$dir"/board.err 2>/dev/null || true
  exit 1
}

# start_board [PORT]: the board on loopback (a free port unless given); its address in $address. Autoplay
# runs play far faster than real time, so the board gives them a generous ticket slack.
start_board() {
  : > "$dir/board.out" # made before the board starts, so that the wait below never reads a missing file
  "$board_server" --port "${1:-0}" --data "$dir/board" --content "$assets" --workers 2 --ticket-slack 1000000 \
    > "$dir/board.out" 2>> "$dir/board.err" &
  board_pid=$!
  port=
  for _ in $(seq 200); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$dir/board.out")
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || fail "the board did not start"
  address="http://127.0.0.1:$port"
}

player() { python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["BoardPlayer"])["player"])' "$dir/data/settings.json"; }
queued() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(len(json.loads(d["BoardQueue"])) if "BoardQueue" in d else 0)' "$dir/data/settings.json"; }
field() { python3 -c 'import json,sys; v=json.load(sys.stdin).get(sys.argv[1]); print("null" if v is None else v)' "$1"; }

start_board
# 1. A run (the robot left to run unsteered), sent as it ends and ranked first on an empty board. The game
# goes on until the board's answer is in: a closing game waits only a moment for it (a run whose answer comes
# later waits in the store, which step 3 shows).
printf '%s\n' 'when window Lobby open then +6 tap LobbyWindow/PlayButton' \
  'when window Continue open then +0.5 tap ContinueWindow/CloseButton' 'when board run accepted then +0.1 quit' \
  > "$dir/first.script"
"$voltrix" --headless --data-dir "$dir/data" --script "$dir/first.script" --seconds 100000 --board "$address" \
  > /dev/null 2> "$dir/game1.err" || fail "the first game failed: $(tail -n 3 "$dir/game1.err")"
id=$(player)
curl -sf "$address/players/$id" > "$dir/player1.json" || fail "the board does not know the player"
[ "$(field rank < "$dir/player1.json")" = 1 ] || fail "the run was not ranked: $(cat "$dir/player1.json")"
best=$(field best < "$dir/player1.json")

[ "$(queued)" = 0 ] || fail "the run the board took is still waiting in the store"

# 2. The panel, opened from the lobby, shows the board's rank once the board answers.
printf '%s\n' 'when window Lobby open then +6 tap LobbyWindow/LeaderboardButton' 'when board rank 1 then +0.5 quit' > "$dir/panel.script"
"$voltrix" --headless --data-dir "$dir/data" --board "$address" --trace --script "$dir/panel.script" --seconds 100000 \
  > "$dir/panel.trace" 2> "$dir/panel.err" || fail "the panel's game failed"
grep -q ' board rank 1$' "$dir/panel.trace" || fail "the leaderboard panel did not show the rank: $(grep ' board ' "$dir/panel.trace" | tail -3)"

# 3. The board goes down during a run (after its ticket, before its end): the run cannot be sent and waits
# in the store. The run is played at a display's fastest frame, so that it lasts a moment of wall time.
{ "$voltrix" --headless --data-dir "$dir/data" --autoplay --runs 1 --dt 0.0025 --board "$address" --trace \
    2> "$dir/game3.err" || true; } |
  while read -r line; do
    case "$line" in
      *" board ticket") [ -f "$dir/stopped" ] || { kill -STOP "$board_pid"; touch "$dir/stopped"; } ;;
    esac
  done
[ -f "$dir/stopped" ] || fail "the third game never had its ticket: $(tail -n 3 "$dir/game3.err")"
stop_board
[ "$(queued)" = 1 ] || fail "the run the board missed is not waiting in the store ($(queued) waiting)"

# 4. The board is back: the next game sends the waiting run as soon as the board answers (here the panel's
# ask for the top), and the board ranks it.
start_board "$port"
printf '%s\n' 'when window Lobby open then +6 tap LobbyWindow/LeaderboardButton' 'when board run accepted then +0.5 quit' \
  > "$dir/back.script"
"$voltrix" --headless --data-dir "$dir/data" --board "$address" --trace --script "$dir/back.script" --seconds 100000 \
  > "$dir/back.trace" 2> "$dir/back.err" || fail "the fourth game failed"
grep -q ' board run accepted$' "$dir/back.trace" || fail "the waiting run was not taken: $(grep ' board ' "$dir/back.trace" | tail -3)"
[ "$(queued)" = 0 ] || fail "the sent run is still waiting in the store"
if grep -q ' board run refused$' "$dir"/*.trace; then fail "a run was refused (sent twice?)"; fi
echo "board flow: ok (first run ranked 1 with $best, the panel showed it, the missed run waited and was sent)"
