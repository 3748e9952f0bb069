#!/bin/sh
# Makes the Debian package the way scripts/package does, with the scripts/build-package of
# the source copy Debian's build was made from (DEBIAN_DIR/src/pelorin-VERSION, by
# build_debian_package.sh), in a tree beside Debian's own inside that copy; then unpacks it
# into DIR/root for the package tests that follow; the package is DIR/deb/*.deb. Both trees
# stand alike towards the sources and are configured alike (debian/rules and the package
# preset), so that through the compiler cache this build compiles nothing Debian's did not.
#   build_package.sh DEBIAN_DIR DIR
set -eu
debian_dir=$1 dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
set -- "$debian_dir"/src/*/scripts/build-package
[ $# = 1 ] && [ -x "$1" ] || fail "not one source copy with scripts/build-package in $debian_dir/src"
build_package=$1 tree=${1%/scripts/build-package}/obj-package
rm -rf "$dir"
mkdir -p "$dir/deb"
if ! "$build_package" "$tree" >"$dir/build.log" 2>&1; then
    tail -n 60 "$dir/build.log"
    fail "scripts/build-package could not make the package (log: $dir/build.log)"
fi
set -- "$tree"/*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "not one package in $tree"
mv "$1" "$dir/deb/"
dpkg-deb -x "$dir/deb/${1##*/}" "$dir/root"
echo "made $dir/deb/${1##*/}"
