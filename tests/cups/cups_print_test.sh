#!/usr/bin/env bash
# End to end through a real print queue: starts cupsd (unless it runs already), adds a cups-pdf
# queue, prints the design sheet of the example project and the help text 1_Info.hlp through
# the windows' print buttons, waits for both jobs, checks the PDF of the design sheet and the
# text of the spooled help document, and leaves CUPS as it found it.
#   cups_print_test.sh BIN_DIR
# Exit 77 (skipped) when not run as root or when CUPS is not installed.
set -euo pipefail
bin=$1

if [ "$(id -u)" -ne 0 ]; then echo "skipped: needs root to run cupsd"; exit 77; fi
for tool in /usr/sbin/cupsd lpadmin lpstat pdftoppm pdftotext; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/setup-deps)"; exit 77; }
done
[ -e /usr/lib/cups/backend/cups-pdf ] || { echo "skipped: printer-driver-cups-pdf is not installed"; exit 77; }

queue="KaluTest$$"
work=$(mktemp -d)
started=0
cleanup() {
  lpadmin -x "$queue" 2>/dev/null || true
  if [ "$started" = 1 ] && [ -f /run/cups/cupsd.pid ]; then kill "$(cat /run/cups/cupsd.pid)" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  /usr/sbin/cupsd
  started=1
  for _ in $(seq 1 50); do running && break; sleep 0.1; done
  running || { echo "cupsd did not start"; exit 1; }
fi
lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null

# cups-pdf writes into the PDF folder of the job's user, found by the account, not by $HOME.
outdir="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
mkdir -p "$outdir"
touch "$work/marker"
sleep 1  # the PDFs must be newer than the marker, to the second

QT_QPA_PLATFORM=offscreen "$bin/print-to-queue" "$bin" "$queue"

for _ in $(seq 1 300); do
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(lpstat -o "$queue" 2>/dev/null)" ] || { echo "jobs still pending:"; lpstat -o "$queue"; exit 1; }
mapfile -t jobs < <(lpstat -W completed -o "$queue" | awk '{print $1}' | sed 's/.*-//' | sort -n)
[ "${#jobs[@]}" -eq 2 ] || { echo "expected 2 completed jobs, found ${#jobs[@]}"; exit 1; }

# cups-pdf writes its files a moment after the job completes.
for _ in $(seq 1 50); do
  mapfile -t pdfs < <(find "$outdir" -name '*.pdf' -newer "$work/marker" | sort)
  [ "${#pdfs[@]}" -ge 2 ] && break
  sleep 0.1
done
[ "${#pdfs[@]}" -eq 2 ] || { echo "expected 2 PDFs in $outdir, found ${#pdfs[@]}"; exit 1; }

# The design sheet is the first job: one page holding the window image.
design=$(ls -tr "${pdfs[@]}" | head -1)
pages=$(pdfinfo "$design" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || { echo "design sheet has $pages pages"; exit 1; }
pdftoppm -r 40 -png -singlefile "$design" "$work/design"
"$bin/print-to-queue" --inked "$work/design.png"

# The help text comes back with its lines, read from the document CUPS spooled.
spooled=$(printf '/var/spool/cups/d%05d-001' "${jobs[1]}")
[ -f "$spooled" ] || { echo "no spooled document $spooled"; exit 1; }
pdftotext -layout "$spooled" "$work/help.txt"
grep -q "KALU-32   ROHRWÄRMEÜBERTRAGER IN SPEICHER" "$work/help.txt" || { echo "help title missing"; exit 1; }
grep -q "F1 = diese Hilfe" "$work/help.txt" || { echo "help line missing"; exit 1; }
grep -q "Software KALU-32   © vaskotec   $(date +%d.%m.%Y)" "$work/help.txt" || { echo "closing line missing"; exit 1; }
rm -f "${pdfs[@]}"
echo "printed through queue $queue: design sheet and help text"
