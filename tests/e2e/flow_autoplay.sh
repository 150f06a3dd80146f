#!/usr/bin/env bash
# Ten minutes of autoplay that always continues: the bot keeps playing through deaths and videos, the trace
# stays sound, and every death is followed by a continue window that the video answers.
source "$(dirname "$0")/headless_common.sh" "$@"
trace="$dir/autoplay.trace"
"$voltrix" --headless --data-dir "$dir/data" --autoplay --policy always-continue --seconds 600 --trace > "$trace"
[ "$(first_of "state GameLoopState")" != "" ] || fail "the bot never started a run"
deaths=$(count_of "died")
videos=$(count_of "ad OnShowComplete Rewarded_Android Completed")
[ "$deaths" -gt 0 ] || fail "ten minutes of play without a single death: are the trap zones live?"
[ "$(count_of "window Fail open")" = 0 ] || fail "the always-continue bot reached the fail window"
[ "$videos" -ge $((deaths - 1)) ] || fail "$deaths deaths but only $videos videos watched"
[ "$(count_of "item")" -gt 100 ] || fail "the bot collected almost nothing"
echo "flow autoplay: ok ($deaths deaths, $videos videos, $(count_of "item") items, $(count_of "trap") traps in 10 minutes)"
