#!/bin/sh
# Makes the Debian package from the already built tree's install rules into DIR/deb and
# unpacks it into DIR/root, for the package tests that follow.
#   build_package.sh CPACK CPACK_CONFIG DIR
set -eu
cpack=$1 config=$2 dir=$3
rm -rf "$dir"
mkdir -p "$dir"
if ! "$cpack" --config "$config" -G DEB -B "$dir/deb" >"$dir/cpack.log" 2>&1; then
    cat "$dir/cpack.log"
    echo "FAIL: cpack could not make the package" >&2
    exit 1
fi
set -- "$dir"/deb/*.deb
[ $# = 1 ] && [ -f "$1" ] || { echo "FAIL: not one package in $dir/deb" >&2; exit 1; }
dpkg-deb -x "$1" "$dir/root"
echo "made $1"
