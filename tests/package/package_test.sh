#!/usr/bin/env bash
# The Debian package as a user gets it: builds it with CPack, unpacks it into a scratch root
# (dpkg -x), runs the installed batch tool on the installed example project, validates the
# desktop entry, the AppStream file and the MIME type, and checks that the installed program,
# whose folder cannot be written, saves its configuration in the user's folder and reads it
# back at the next start (driven under Xvfb with xdotool).
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "no library dependencies computed"
dpkg-deb -f "$deb" Depends | grep -q "fonts-crosextra-carlito" || fail "font dependency missing"
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/lib/kalu32"

# The batch tool through its link in bin/, on the installed example project.
out=$("$work/root/usr/bin/kalu32-calc" "$program/Beispiel.dr") || fail "installed kalu32-calc failed"
[ "$(grep -c " OK " <<< "$out")" -eq 4 ] || { echo "$out"; fail "example project not calculated"; }
for file in UserR.txt a_Fluide.hlp a_Material.hlp 1_Info.hlp 2_Wärmeübertrager.hlp 3_Handbuch.hlp kalu32; do
  [ -e "$program/$file" ] || fail "$file is not installed in the program folder"
done

share="$work/root/usr/share"
desktop-file-validate "$share/applications/de.vaskotec.kalu32.desktop" || fail "desktop entry invalid"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/de.vaskotec.kalu32.metainfo.xml" >/dev/null || fail "AppStream file invalid"
fi
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/de.vaskotec.kalu32.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null || fail "MIME type invalid"
grep -q "application/x-kalu32-projekt:\*\.dr" "$work/mime/globs2" || fail "no glob for .dr"
for size in 16x16 48x48 256x256; do
  [ -s "$share/icons/hicolor/$size/apps/de.vaskotec.kalu32.png" ] || fail "icon $size missing"
done
[ -s "$share/icons/hicolor/scalable/apps/de.vaskotec.kalu32.svg" ] || fail "scalable icon missing"

# The installed program's folder cannot be written: the configuration goes to the user's folder.
chmod -R a-w "$program"
export XDG_CONFIG_HOME="$work/config"
cat > "$work/configure.sh" <<'DRIVE'
#!/usr/bin/env bash
# Opens the configuration window of the program given, types TEXT (may be empty) and saves.
set -euo pipefail
"$1" > /dev/null 2>&1 &
pid=$!
main=$(timeout 20 xdotool search --sync --name '^KALU-32      $' | head -1)
xdotool windowfocus --sync "$main"
xdotool key --delay 40 alt+k
config=$(timeout 20 xdotool search --sync --name 'Konfigurieren Programmbenutzung' | head -1)
xdotool windowfocus --sync "$config"
[ -z "$2" ] || xdotool type --delay 40 "$2"
xdotool key --delay 40 alt+s
sleep 0.5
xdotool key --delay 40 Escape
xdotool windowfocus --sync "$main"
xdotool key --delay 40 Escape
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
kill "$pid"
exit 1
DRIVE
chmod +x "$work/configure.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/configure.sh" "$work/root/usr/bin/kalu32" "/home/ing/Projekte/" \
  || fail "configuration run did not end"
saved="$XDG_CONFIG_HOME/kalu32/UserR.txt"
grep -q '"/home/ing/Projekte/"' "$saved" 2>/dev/null || fail "configuration not saved in $saved"
grep -q '"/home/ing/Projekte/"' "$program/UserR.txt" && fail "the program folder was written"
# The next start reads the user's file: saving again unchanged keeps the path.
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/configure.sh" "$work/root/usr/bin/kalu32" "" \
  || fail "second configuration run did not end"
grep -q '"/home/ing/Projekte/"' "$saved" || fail "the user's configuration was not read back"
echo "package $(basename "$deb"): installed, batch tool runs, desktop files valid, configuration in $saved"
