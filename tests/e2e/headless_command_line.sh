#!/usr/bin/env bash
# Bad flags and malformed scripts stop the game before it runs, with exit code 2 and a clear message.
set -uo pipefail
voltrix="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
expect_usage_error() {
  local what="$1"; shift
  "$voltrix" "$@" > "$dir/out" 2> "$dir/err"
  local rc=$?
  if [ $rc -ne 2 ]; then echo "$what: exit code $rc, expected 2"; fail=1; fi
  if ! grep -qF -- "$what" "$dir/err"; then echo "$what: message missing:"; cat "$dir/err"; fail=1; fi
}
expect_usage_error "unknown option '--bogus'" --headless --bogus
expect_usage_error "--seconds: needs a number" --headless --seconds soon
expect_usage_error "--platform: must be" --headless --platform amiga
expect_usage_error "--seconds excludes --frames" --headless --seconds 1 --frames 2
printf 'at 0.5 press 10 10\nat 1 jump\n' > "$dir/bad.script"
expect_usage_error "bad.script:2: unknown action 'jump'" --headless --script "$dir/bad.script"
printf 'at soon quit\n' > "$dir/bad2.script"
expect_usage_error "bad2.script:1:" --headless --script "$dir/bad2.script"
expect_usage_error "--seconds: needs a number of seconds (0..1e7), not 'inf'" --headless --seconds inf
expect_usage_error "--dt: needs a frame time" --headless --dt 1e-300
expect_usage_error "cannot read the script: it is a directory, not a file" --headless --script "$dir"
mkfifo "$dir/pipe"
expect_usage_error "cannot read the script: it is a named pipe, not a file" --headless --script "$dir/pipe"
expect_usage_error "--frames: needs a whole number (0..100000000)" --headless --frames 4294967296
# A font that is no regular file, and a screenshot that cannot be written, end the run with exit 1.
"$voltrix" --headless --frames 2 --font /dev/zero --screenshot "$dir/zero.png" > /dev/null 2> "$dir/err"
rc=$?
[ $rc -eq 1 ] && grep -qF "cannot read the font /dev/zero (it is a character device, not a file" "$dir/err" ||
  { echo "font /dev/zero: exit $rc"; cat "$dir/err"; fail=1; }
mkdir "$dir/taken.png"
"$voltrix" --headless --frames 2 --screenshot "$dir/taken.png" > /dev/null 2> "$dir/err"
rc=$?
[ $rc -eq 1 ] && grep -qF "$dir/taken.png: the screenshot cannot be written" "$dir/err" ||
  { echo "unwritable screenshot: exit $rc"; cat "$dir/err"; fail=1; }
expect_usage_error "folder '$dir/missing' does not exist" --headless --screenshot "$dir/missing/end.png"
# A screenshot timed after the run's end is warned of at start (and the run goes on).
"$voltrix" --headless --seconds 0.2 --screenshot-at 5 "$dir/late.png" > "$dir/out" 2> "$dir/err" || { echo "late shot: exit $?"; fail=1; }
grep -qF -- "--screenshot-at 5 $dir/late.png is after the run ends at 0.2 s" "$dir/err" || { echo "late shot not warned:"; cat "$dir/err"; fail=1; }
# A good script that quits early ends the run at its time.
printf '# comment\n\nat 0.5 quit\n' > "$dir/quit.script"
"$voltrix" --headless --seconds 30 --trace --script "$dir/quit.script" > "$dir/trace" || { echo "quit script failed"; fail=1; }
last=$(tail -n1 "$dir/trace" | awk '{print $2}')
if awk -v t="$last" 'BEGIN { exit !(t > 0.6) }'; then echo "quit at 0.5 s ran until $last"; fail=1; fi
[ $fail -eq 0 ] && echo "command line: ok"
exit $fail
