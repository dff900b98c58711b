#!/usr/bin/env bash
# Each program keeps to its own folder: outside its tests/ and bench/, a
# program folder includes headers only from itself and from the shared
# folders; a shared folder includes none of a program's or of tools/. The
# test driver in tools/ may depend on the programs, never the reverse.
#   .ci/check_layering.sh [ROOT]     exit 1 and one line per fault
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

programs=(separator relief_valve hydraulics vessel exchanger corrosion flow_element
          blowdown batch dehydration flare joule_thomson conversion)
shared=(shell correlations dialogs)
# Folders outside the layering: the driver, suite-wide tests and benchmarks.
others=(tools tests bench build)

is_in() {
    local x=$1; shift
    local y
    for y in "$@"; do [ "$x" = "$y" ] && return 0; done
    return 1
}

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

# A new top-level folder of code must be named above before it is checked.
for d in */; do
    d=${d%/}
    is_in "$d" "${programs[@]}" "${shared[@]}" "${others[@]}" && continue
    [[ $d == build* ]] && continue
    if find "$d" -type f \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' \) -print -quit | grep -q .; then
        fault "$d/: a folder of code that is neither a program nor shared: name it in $(basename "$0")"
    fi
done

# Prints FILE:LINE:TARGET for every include in the files of one folder.
includes() {
    local dir=$1
    find "$dir" \( -path "$dir/tests" -o -path "$dir/bench" \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) -print0 |
        xargs -0 -r grep -H -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' |
        sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2:\3/'
}

# The top-level folder an include names, relative includes resolved against
# the including file (sets `folder`).
folder_of() {
    local file=$1 target=$2 path
    if [[ $target == ./* || $target == ../* ]] || [ -e "${file%/*}/$target" ]; then
        path=$(realpath -m --relative-to="$root" "${file%/*}/$target")
    else
        path=$target
    fi
    folder=${path%%/*}
}

check() {
    local owner=$1 kind=$2 file line target folder
    while IFS=: read -r file line target; do
        [ -n "$file" ] || continue
        folder_of "$file" "$target"
        [ "$folder" = "$owner" ] && continue
        if [ "$folder" = tools ]; then
            fault "$file:$line: includes $target: a $kind folder uses the test driver"
        elif is_in "$folder" "${programs[@]}"; then
            fault "$file:$line: includes $target: a $kind folder uses the program $folder"
        fi
    done < <(includes "$owner")
}

for p in "${programs[@]}"; do [ -d "$p" ] && check "$p" program; done
for s in "${shared[@]}"; do [ -d "$s" ] && check "$s" shared; done

if [ "$faults" -gt 0 ]; then
    echo "layering: $faults fault(s)"
    exit 1
fi
echo "layering: every program keeps to its own folder"
