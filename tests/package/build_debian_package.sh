#!/usr/bin/env bash
# Makes the Debian source and binary packages as a Debian maintainer does, with
# dpkg-buildpackage, from a copy of the source tree (the files git knows, new ones included:
# no build tree) in DIR/src/pelorin-VERSION, so that what it writes beside the tree stays in
# DIR/src. The binary package is also DIR/deb/*.deb, unpacked into DIR/root. The copy and
# its build tree stay for build_package.sh, which makes the CPack package beside them.
#   build_debian_package.sh SOURCE DIR
set -euo pipefail
src=$1 dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
package=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Source)
rm -rf "$dir"
tree=$dir/src/$package-$version
mkdir -p "$tree" "$dir/deb"

cd "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -C "$tree" -xf -
else
    tar --exclude=./build --exclude='./build-*' -cf - . | tar -C "$tree" -xf -
fi

cd "$tree"
# Without the package of debugging symbols beside it (noddebs), which only costs time here.
if ! DEB_BUILD_OPTIONS="noddebs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -j"$(nproc)" >"$dir/build.log" 2>&1; then
    tail -n 60 "$dir/build.log"
    fail "dpkg-buildpackage could not make the package (log: $dir/build.log)"
fi
set -- "$dir/src/${package}_${version}"_*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "not one package ${package}_${version}_*.deb in $dir/src"
cp "$1" "$dir/deb/"
dpkg-deb -x "$1" "$dir/root"
echo "made $(cd "$dir/src" && echo *.dsc *.deb)"
