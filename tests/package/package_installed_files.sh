#!/bin/sh
# The unpacked package's desktop files pass the desktop's own validators, name the programs
# and the icon the package holds, and its icons are the sizes their folders promise.
#   package_installed_files.sh DIR APP_ID
set -eu
root=$1/root id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
share=$root/usr/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

# desktop-file-validate fails only on errors; its warnings count as failures here too.
# Its one hint, two main categories, is meant: Pelorin is a game and a teaching aid.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry: $report"
echo "$report" | grep -v ': hint: ' | grep . && fail "desktop entry: warnings above"
# The metainfo alone, then the whole tree: the metainfo with its desktop entry and icon.
appstreamcli validate --no-net --pedantic "$metainfo"
appstreamcli validate-tree --no-net "$root"

# The validators do not look for the programs the entries name.
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the desktop entry names another icon"
[ -x "$root/usr/bin/$(sed -n 's/^Exec=//p' "$entry")" ] || fail "the desktop entry runs no program of the package"
binaries=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ "$(echo $binaries)" = "pelorin pelorin-cli" ] || fail "the metainfo provides '$(echo $binaries)'"
for binary in $binaries; do
    [ -x "$root/usr/bin/$binary" ] || fail "the metainfo provides $binary, which the package lacks"
done

for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
file -b "$svg" | grep -q "^SVG Scalable Vector Graphics image" || fail "$svg: $(file -b "$svg")"
echo "PASS"
