#!/usr/bin/env bash
# The Debian package as a Debian developer reviews it and a user gets it:
# - built twice with scripts/package in two folders: byte-identical .deb files;
# - lintian --pedantic: no error and no warning; hardening-check on both programs; no RUNPATH;
# - installed with apt-get; both programs' --version without a display; the installed example
#   calculated by the batch tool;
# - the configuration saved in the program as root and as an ordinary user lands in each one's
#   own folder, and dpkg --verify stays silent;
# - a project without the .dr ending is known by its MIME type and opens through it;
# - removed and purged, nothing of it is left.
# Installing needs root; as another user the test is skipped (exit 77).
#   package_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
[ "$(id -u)" -eq 0 ] || { echo "package test: installing needs root; skipped"; exit 77; }
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  pkill -x kalu32 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

# Two builds from the same sources, in different folders.
for build in first second; do
  KALU_PACKAGE_DIR="$work/$build" "$source_dir/scripts/package" > "$work/$build.log" 2>&1 ||
    { cat "$work/$build.log"; fail "scripts/package failed"; }
done
deb=$(ls "$work"/first/kalu32_*_amd64.deb)
cmp "$deb" "$work/second/$(basename "$deb")" || fail "two builds of the same sources differ"

# What a reviewer runs first.
lint=$(lintian --pedantic --info "$deb" 2>&1 | grep -v "running with root privileges" || true)
echo "$lint"
! grep -q "^[EW]: " <<< "$lint" || fail "lintian reports errors or warnings"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "no library dependencies computed"
dpkg-deb -f "$deb" Depends | grep -q "hicolor-icon-theme" || fail "hicolor-icon-theme is not a dependency"
dpkg-deb -f "$deb" Recommends | grep -q "qt6-translations-l10n" || fail "qt6-translations-l10n is not recommended"
dpkg-deb -f "$deb" Recommends | grep -q "qt6-wayland" || fail "qt6-wayland is not recommended"

export DEBIAN_FRONTEND=noninteractive
# A package of the same version left from before would make apt keep it.
if dpkg-query -W -f='${Status}' kalu32 2>/dev/null | grep -q "installed"; then apt-get purge -y -qq kalu32 > /dev/null; fi
apt-get install -y -qq --no-install-recommends "$deb" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "the package does not install"; }
for program in /usr/bin/kalu32 /usr/bin/kalu32-calc; do
  hardening-check --nocfprotection "$program" || fail "$program lacks hardening"
  ! readelf -d "$program" | grep -q "RUNPATH\|RPATH" || fail "$program has a RUNPATH"
done
# The programs name the upstream version: no epoch, no Debian revision.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY kalu32 --version)" = "kalu32 $(dpkg-query -W -f='${source:Upstream-Version}' kalu32)" ] ||
  fail "kalu32 --version"
env -u DISPLAY kalu32-calc --version | grep -q "^kalu32-calc " || fail "kalu32-calc --version"
if env -u DISPLAY -u WAYLAND_DISPLAY kalu32 2> "$work/nodisplay.txt"; then fail "kalu32 started without a display"; fi
[ "$(wc -l < "$work/nodisplay.txt")" -eq 1 ] || { cat "$work/nodisplay.txt"; fail "no display: not one line"; }
out=$(kalu32-calc /usr/share/doc/kalu32/examples/Beispiel.dr) || fail "installed kalu32-calc failed"
[ "$(grep -c " OK " <<< "$out")" -eq 4 ] || { echo "$out"; fail "example project not calculated"; }
# The installed batch tool writes the data sheet without any display.
env -u DISPLAY -u WAYLAND_DISPLAY kalu32-calc /usr/share/doc/kalu32/examples/Beispiel.dr --report "$work/Datenblatt.pdf" ||
  fail "installed kalu32-calc --report failed"
sheet=$(pdftotext "$work/Datenblatt.pdf" -) || fail "the installed data sheet is no PDF"
grep -q "Seite 1 von" <<< "$sheet" || fail "the installed data sheet has no page numbers"
for page in /usr/share/man/man1/kalu32.1.gz /usr/share/man/de/man1/kalu32-calc.1.gz; do
  [ -s "$page" ] || fail "$page missing"
done
for help in 1_Info.hlp 2_Wärmeübertrager.hlp 3_Handbuch.hlp; do
  [ -s "/usr/share/kalu32/en/$help" ] || fail "English $help missing"
done
[ ! -e /usr/share/kalu32/en/GLOSSARY.txt ] || fail "the translators' glossary is installed"

# Saves a default folder in the configuration window, as the user given (root or nobody).
cat > "$work/configure.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
kalu32 > /dev/null 2>&1 &
pid=$!
main=$(timeout 20 xdotool search --sync --name '^KALU-32      $' | head -1)
xdotool windowfocus --sync "$main"
xdotool key --delay 40 alt+k
config=$(timeout 20 xdotool search --sync --name 'Konfigurieren Programmbenutzung' | head -1)
xdotool windowfocus --sync "$config"
xdotool type --delay 40 "$1"
xdotool key --delay 40 alt+s
sleep 0.5
xdotool key --delay 40 Escape
xdotool windowfocus --sync "$main"
xdotool key --delay 40 Escape
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
kill "$pid"
exit 1
DRIVE
chmod 755 "$work/configure.sh"
desktop() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
system_default=$(cat /etc/kalu32/UserR.txt)

mkdir -p "$work/root-home"
HOME="$work/root-home" XDG_CONFIG_HOME="" desktop "$work/configure.sh" "/root/Projekte/" || fail "root's configuration run did not end"
grep -q '"/root/Projekte/"' "$work/root-home/.config/kalu32/UserR.txt" || fail "root's configuration is not in root's folder"
[ -z "$(dpkg --verify kalu32)" ] || { dpkg --verify kalu32; fail "dpkg --verify after root saved"; }
[ "$(cat /etc/kalu32/UserR.txt)" = "$system_default" ] || fail "the system-wide configuration was changed"

mkdir -p "$work/user-home"
chown nobody "$work/user-home"
runuser -u nobody -- env HOME="$work/user-home" XDG_CONFIG_HOME="$work/user-home/config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/configure.sh" "/home/ing/Projekte/" || fail "the user's configuration run did not end"
grep -q '"/home/ing/Projekte/"' "$work/user-home/config/kalu32/UserR.txt" || fail "the user's configuration is not in the user's folder"
[ -z "$(dpkg --verify kalu32)" ] || { dpkg --verify kalu32; fail "dpkg --verify after the user saved"; }

# A project without its ending: its MIME type by its first line, and opened through it.
project="$work/projekt-ohne-endung"
cp /usr/share/doc/kalu32/examples/Beispiel.dr "$project"
gio info -a standard::content-type "$project" | grep -q "application/x-kalu32-projekt" || fail "MIME type not recognised"
cat > "$work/open.sh" <<'OPEN'
#!/usr/bin/env bash
set -euo pipefail
gio open "$1"
timeout 20 xdotool search --sync --name '^KALU-32      $' > /dev/null
# The status line names the file once it is opened; the window's process has it open.
for _ in $(seq 1 100); do
  pgrep -a -x kalu32 | grep -q -- "$1" && exit 0
  sleep 0.1
done
exit 1
OPEN
chmod 755 "$work/open.sh"
HOME="$work/root-home" desktop "$work/open.sh" "$project" || fail "the project was not opened through its MIME type"
pkill -x kalu32 || true

apt-get purge -y -qq kalu32 > "$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "purge failed"; }
for left in /etc/kalu32 /usr/share/kalu32 /usr/bin/kalu32 /usr/share/doc/kalu32; do
  [ ! -e "$left" ] || fail "$left is left after purge"
done
! dpkg-query -W -f='${Status}' kalu32 2>/dev/null | grep -q "installed" || fail "still installed"
echo "package $(basename "$deb"): reproducible, lintian and hardening clean, installed, used as root and user, opened by MIME type, purged"
