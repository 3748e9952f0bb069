#!/bin/sh
# The programs of the unpacked package run from there, tell this tree's version and draw
# the very pixels the built tree draws.
#   package_runs.sh DIR BUILT_PELORIN_CLI VERSION
set -eu
dir=$1 built=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
bin=$dir/root/usr/bin
export QT_QPA_PLATFORM=offscreen

[ "$("$bin/pelorin-cli" --version)" = "pelorin-cli $version" ] || fail "pelorin-cli --version: $("$bin/pelorin-cli" --version)"
[ "$("$bin/pelorin" --version)" = "Pelorin $version" ] || fail "pelorin --version: $("$bin/pelorin" --version)"

maze="--maze 815 --columns 12 --rows 9 --letters --message PELORIN --show-message --highlight --solution --zoom 2"
# shellcheck disable=SC2086 # the settings are words
"$bin/pelorin-cli" render $maze "$dir/packaged.png"
# shellcheck disable=SC2086
"$built" render $maze "$dir/built.png"
differing=$(compare -metric AE "$dir/packaged.png" "$dir/built.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the packaged pelorin-cli draws another picture ($differing pixels differ)"
echo "PASS"
