#!/usr/bin/env bash
# The layering check on a small made-up tree: it names every include that
# crosses from one program into another or into tools/, however written,
# and passes what tests, benchmarks, the shared folders and the driver may use.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_layering.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE LINE...: a file of those lines
    mkdir -p "$tree/$(dirname "$1")"
    local f=$1; shift
    printf '%s\n' "$@" > "$tree/$f"
}

put separator/s.h '#pragma once'
put separator/ok.cpp '#include "separator/s.h"' '#include "shell/core/form.h"' '#include "correlations/c.h"' \
    '#include "dialogs/pipe_size_dialog.h"' '#include <vector>' '#include "s.h"'
put hydraulics/a.cpp '// uses the corrosion folder' '#include "shell/core/form.h"' '#include "corrosion/x.h"'
put corrosion/x.h '#pragma once' '  #  include   <tools/formdriver/run.h>'
put corrosion/tests/t.cpp '#include "tools/formdriver/run.h"' '#include "hydraulics/a.h"'
put corrosion/bench/b.cpp '#include "tools/formdriver/run.h"'
put flare/sub/c.cpp '#include "../../separator/s.h"'
put flare/d.h '#include <vessel/v.h>'
put conversion/qt/w.cpp '#include "conversion/converter.h"'
put dialogs/p.cpp '#include "correlations/c.h"' '#include "hydraulics/h.h"'
put shell/core/f.h '#include "tools/formdriver/target.h"'
put tools/formdriver/conversion_target.cpp '#include "conversion/converter.h"'
put tests/core/form_test.cpp '#include "tools/formdriver/shell_target.h"' '#include "hydraulics/a.h"'

expected='corrosion/x.h:2
dialogs/p.cpp:2
flare/d.h:1
flare/sub/c.cpp:1
hydraulics/a.cpp:3
shell/core/f.h:1'

status=0
out=$(bash "$check" "$tree") || status=$?
got=$(grep -oE '^[a-z_/.]+:[0-9]+' <<<"$out" | sort)
if [ "$status" -ne 1 ] || [ "$got" != "$expected" ]; then
    echo "crossing includes: exit $status, found:"; echo "$out"
    echo "expected:"; echo "$expected"
    exit 1
fi

# A clean tree passes; a new folder of code that is not named fails.
rm -rf "$tree"/{hydraulics,corrosion/x.h,flare,dialogs/p.cpp,shell/core/f.h}
bash "$check" "$tree" >/dev/null || { echo "clean tree: failed"; bash "$check" "$tree"; exit 1; }
put newprogram/CMakeLists.txt 'suite_program(newprogram makeNew)'
if out=$(bash "$check" "$tree"); then
    echo "unnamed folder: passed"; exit 1
fi
grep -q '^newprogram/:' <<<"$out" || { echo "unnamed folder: not named in"; echo "$out"; exit 1; }
echo "layering check: names every crossing include"
