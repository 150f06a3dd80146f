# Shared by the window smoke tests: runs the real executable in a window (SDL's offscreen video driver and
# dummy audio driver, set by ctest) and checks its screenshots.
#   source window_common.sh "$voltrix" "$image_check"
set -uo pipefail
voltrix="$1"
image_check="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# run_window NAME SCRIPT_TEXT ARGS...: runs with the script, a fresh data folder and the trace, into
# $dir/NAME.trace and $dir/NAME.err; fails on a non-zero exit or any GL error.
run_window() {
  local name="$1" script="$2"
  shift 2
  printf '%s\n' "$script" > "$dir/$name.script"
  "$voltrix" --data-dir "$dir/data-$name" --trace --script "$dir/$name.script" "$@" > "$dir/$name.trace" 2> "$dir/$name.err"
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "$name: exit code $rc"; cat "$dir/$name.err"; failures=$((failures + 1)); return 1
  fi
  if grep -h "GL error" "$dir/$name.trace" "$dir/$name.err"; then
    echo "$name: GL reported errors"; failures=$((failures + 1)); return 1
  fi
}

# expect_trace NAME WORDS: the run's trace has an event line starting with WORDS.
expect_trace() {
  if ! awk -v w="$2" '{ $1 = ""; $2 = ""; sub(/^  /, ""); if (index($0, w) == 1) found = 1 } END { exit !found }' "$dir/$1.trace"; then
    echo "$1: no '$2' in the trace:"; tail -n 30 "$dir/$1.trace"; failures=$((failures + 1)); return 1
  fi
}

# expect_picture FILE CHECKS...: see tests/e2e/tools/ImageCheck.cpp.
expect_picture() {
  local file="$1"
  shift
  if [ ! -s "$file" ]; then echo "no screenshot $file"; failures=$((failures + 1)); return 1; fi
  if ! "$image_check" "$file" "$@"; then
    cp "$file" "${TMPDIR:-/tmp}/voltrix-failed-$(basename "$file")" 2>/dev/null &&
      echo "kept as ${TMPDIR:-/tmp}/voltrix-failed-$(basename "$file")"
    failures=$((failures + 1)); return 1
  fi
}

finish() {
  [ $failures -eq 0 ] && echo "$1: ok"
  exit $failures
}
