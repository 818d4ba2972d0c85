#!/usr/bin/env bash
# Each layer includes only the layers below it, and nothing below the windows includes Qt:
#   model < calc < window_logic < report < report_pdf < ui
# The report's PDF painter is the one place outside the windows that uses Qt (its header does not).
# The libraries link that way too; this catches an include that the linker would not notice.
set -euo pipefail
src=$1
status=0
check() {  # folder, pattern of what it must not include
  local found
  found=$(grep -rnE "^#include [<\"]($2)" "$src/$1" || true)
  if [ -n "$found" ]; then
    echo "src/$1 includes what lies above it or Qt:" >&2
    echo "$found" >&2
    status=1
  fi
}
check model 'calc/|window_logic/|report|ui/|cli/|Q[A-Za-z]*[>"]|Qt'
check calc 'window_logic/|report|ui/|cli/|Q[A-Za-z]*[>"]|Qt'
check window_logic 'report|ui/|cli/|Q[A-Za-z]*[>"]|Qt'
check report 'ui/|cli/|report_pdf/|Q[A-Za-z]*[>"]|Qt'
check report_pdf 'ui/|cli/'
check cli 'window_logic/|ui/|Q[A-Za-z]*[>"]|Qt'
exit "$status"
