#!/usr/bin/env bash
# The game as a user installs it: CPack makes the Debian package from the install rules; it declares its
# dependencies; its menu entry and metainfo pass their validators; unpacked into a scratch root (dpkg -x, as
# `dpkg -i` would lay it out), the installed game finds its own content and libraries and plays a scripted
# headless run from a folder far from the source tree, with the build tree's content fingerprint.
set -uo pipefail
build="$1"
built_game=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$dir/out" > "$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log"; echo "cpack failed"; exit 1; }
deb=$(ls "$dir"/out/*.deb 2>/dev/null | head -n1)
[ -f "$deb" ] || { cat "$dir/cpack.log"; echo "no package was made"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libegl1 libgles2 libstdc++6; do
  [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done

root="$dir/root"
dpkg -x "$deb" "$root"
for f in usr/bin/voltrix usr/lib/voltrix/libvoltrix_gl.so usr/lib/voltrix/libvoltrix_window.so \
         usr/lib/voltrix/libvoltrix_sound.so usr/lib/voltrix/libvoltrix_net.so \
         usr/share/voltrix/assets/Localization/Locales.json usr/share/voltrix/assets/Fonts/DejaVuSans.ttf \
         usr/share/voltrix/generated/Audio/SFX/00_Battery.wav usr/share/applications/io.voltrix.Runner.desktop \
         usr/share/metainfo/io.voltrix.Runner.metainfo.xml usr/share/icons/hicolor/256x256/apps/io.voltrix.Runner.png \
         usr/share/icons/hicolor/16x16/apps/io.voltrix.Runner.png; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$root/usr/share/applications/io.voltrix.Runner.desktop" || fail "the menu entry is refused"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.voltrix.Runner.metainfo.xml" > "$dir/appstream.log" 2>&1 ||
    { cat "$dir/appstream.log"; fail "the metainfo is refused"; }
fi

# From a folder of its own, with nothing of the build in reach but what the package holds.
mkdir -p "$dir/elsewhere" && cd "$dir/elsewhere"
game="$root/usr/bin/voltrix"
"$game" --version > version.txt 2> version.err || fail "--version failed: $(cat version.err)"
grep -q "^content [0-9a-f]\{16\} $root/usr/share/voltrix/assets\$" version.txt ||
  fail "the installed game does not read its own content: $(cat version.txt)"
[ "$(sed -n 's/^content \([0-9a-f]*\) .*/\1/p' version.txt)" = "$("$built_game" --version | sed -n 's/^content \([0-9a-f]*\) .*/\1/p')" ] ||
  fail "the installed content's fingerprint differs from the build's"
printf 'when window Lobby open then +1 tap LobbyWindow/PlayButton\nwhen state GameLoopState then +2 quit\n' > run.script
"$game" --headless --seconds 30 --trace --script run.script > trace.txt 2> err.txt || fail "the installed game's run failed: $(cat err.txt)"
grep -q "state GameLoopState" trace.txt || fail "the installed game did not reach a run"
grep -q " sound Buttons" trace.txt || fail "the installed game played no button sound: $(grep sound trace.txt | head -3)"
[ ! -s err.txt ] || fail "the installed game's run was not quiet: $(cat err.txt)"
# Screenshots load the installed drawing library.
"$game" --headless --frames 3 --screenshot shot.png > /dev/null 2> shot.err || fail "an installed screenshot failed: $(cat shot.err)"
[ -s shot.png ] || fail "no screenshot from the installed game"
[ -z "$(ls -A | grep -v '^\(version.txt\|version.err\|run.script\|trace.txt\|err.txt\|shot.png\|shot.err\)$')" ] ||
  fail "the installed game wrote into the folder it ran in: $(ls)"

[ $failures -eq 0 ] && echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB, installed and played"
exit $failures
