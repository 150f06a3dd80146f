# Shared by the headless scripted runs: a fresh folder, runs of the real executable, queries on the trace.
#   source headless_common.sh "$voltrix"
set -euo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
trace=/dev/null

# run_headless NAME SCRIPT_TEXT ARGS...: runs with the script and the trace into $dir/NAME.trace, which
# becomes $trace. Every run of one test keeps its settings in $dir/data, as one player's device does.
run_headless() {
  local name="$1" script="$2"
  shift 2
  printf '%s\n' "$script" > "$dir/$name.script"
  trace="$dir/$name.trace"
  "$voltrix" --headless --data-dir "$dir/data" --trace --script "$dir/$name.script" "$@" > "$trace"
}

# fail TEXT: stops the test with TEXT and the end of the last run's trace.
fail() {
  echo "$1"
  grep -v ' sound \| item \| log info \| trap$\| vibrate$' "$trace" | tail -n 40
  exit 1
}

# first_of WORDS [AFTER]: the unscaled time of the first event that begins with WORDS, at or after AFTER
# seconds; nothing when there is none.
first_of() {
  awk -v want="$1" -v after="${2:-0}" '{ rest = $0; sub(/^[^ ]+ [^ ]+ /, "", rest) }
    $2 + 0 >= after + 0 && index(rest, want) == 1 { print $2; exit }' "$trace"
}

# count_of WORDS [FROM [TO]]: how many events begin with WORDS at or after FROM and before TO seconds.
count_of() {
  awk -v want="$1" -v from="${2:-0}" -v to="${3:-1e9}" '{ rest = $0; sub(/^[^ ]+ [^ ]+ /, "", rest) }
    $2 + 0 >= from + 0 && $2 + 0 < to + 0 && index(rest, want) == 1 { n++ } END { print n + 0 }' "$trace"
}

# stored KEY: the text the settings file holds under KEY (its JSON string, still escaped).
stored() {
  sed -n "s/.*\"$1\":\"\(\([^\"\\\\]\|\\\\.\)*\)\".*/\1/p" "$dir/data/settings.json"
}
