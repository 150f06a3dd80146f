#!/usr/bin/env bash
# The balance report: N autoplayed runs print a table (a row a run and a summary) and write an SVG that
# parses as XML with one energy line per run; a bad policy is refused.
source "$(dirname "$0")/headless_common.sh" "$@"
runs=20
# The 20 runs take about 3,400 s of game time (under 10 s of CPU): the cap lets a run that never ends (energy
# that never drains, a bot that never dies) show as missing rows instead of running on without end.
cap=12000
"$voltrix" --headless --autoplay --runs $runs --seconds $cap --report "$dir/report.svg" --seed 7 \
  > "$dir/table.txt" 2> "$dir/progress.txt" ||
  { cat "$dir/progress.txt"; fail "the report run failed"; }
rows=$(awk '$1 ~ /^[0-9]+$/' "$dir/table.txt" | wc -l)
[ "$rows" = $runs ] || { cat "$dir/table.txt"; fail "the table has $rows run rows, want $runs"; }
for summary in median p90 max min; do grep -q "^$summary " "$dir/table.txt" || fail "the table has no $summary row"; done
[ "$(grep -c '^run [0-9]*/'$runs': ' "$dir/progress.txt")" = $runs ] || fail "no progress line a run on stderr"
lines=$(xmllint --xpath 'count(//*[local-name()="polyline"][@class="run"])' "$dir/report.svg") ||
  fail "the SVG does not parse as XML"
[ "$lines" = $runs ] || fail "the SVG draws $lines run lines, want $runs"
if "$voltrix" --headless --autoplay --policy sometimes > /dev/null 2>&1; then fail "an unknown policy was taken"; fi
cat "$dir/table.txt" | tail -n 4
echo "autoplay report: ok"
