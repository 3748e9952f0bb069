#!/bin/sh
# Makes the Debian package the way scripts/package does, in a tree of its own (DIR/tree), and
# unpacks it into DIR/root for the package tests that follow; the package is DIR/deb/*.deb.
#   build_package.sh BUILD_PACKAGE DIR
set -eu
build_package=$1 dir=$2
rm -rf "$dir/deb" "$dir/root"
mkdir -p "$dir/deb"
if ! "$build_package" "$dir/tree" >"$dir/build.log" 2>&1; then
    tail -n 60 "$dir/build.log"
    echo "FAIL: scripts/build-package could not make the package (log: $dir/build.log)" >&2
    exit 1
fi
set -- "$dir"/tree/*.deb
[ $# = 1 ] && [ -f "$1" ] || { echo "FAIL: not one package in $dir/tree" >&2; exit 1; }
mv "$1" "$dir/deb/"
dpkg-deb -x "$dir/deb/${1##*/}" "$dir/root"
echo "made $dir/deb/${1##*/}"
