#!/bin/sh
# The README's list of the Qt modules the programs need is the list of Qt libraries the
# built programs link.
#   readme_qt_modules.sh README PROGRAM...
set -eu
readme=$1
shift
listed=$(sed -nE 's/^The programs alone need Qt 6 \(([^)]*)\).*/\1/p' "$readme" | sed 's/, /\n/g' | sort)
[ -n "$listed" ] || { echo "FAIL: $readme has no line \"The programs alone need Qt 6 (...)\"" >&2; exit 1; }
linked=$(for program; do readelf --dynamic "$program"; done |
    sed -nE 's/.*\(NEEDED\).*\[libQt6([[:alnum:]]+)\.so\..*/\1/p' | sort -u)
[ "$listed" = "$linked" ] || {
    echo "FAIL: the README lists the Qt modules '$(echo $listed)'; the programs link '$(echo $linked)'" >&2
    exit 1
}
echo "PASS: $(echo $linked)"
