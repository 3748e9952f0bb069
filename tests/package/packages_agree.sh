#!/bin/sh
# The package scripts/package makes with CPack and the one Debian's build makes from debian/
# are the same package: the same files with the same modes and owners (and, but for the
# programs, the same bytes), the same control fields but the installed size (Depends in any
# order) and the same control members, maintainer scripts included.
#   packages_agree.sh CPACK_DIR DEBIAN_DIR    (each holding its package as deb/*.deb)
set -eu
cpack=$(echo "$1"/deb/*.deb) debian=$(echo "$2"/deb/*.deb)
work=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-agree.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# same WHAT: compares $work/WHAT.cpack with $work/WHAT.debian.
same() {
    diff -u --label "$1 of the CPack package" --label "$1 of Debian's build" "$work/$1.cpack" "$work/$1.debian" ||
        failures=$((failures + 1))
}

for way in cpack debian; do
    eval deb=\$$way
    # Type and mode, owner, path (and a link's target): sizes and times differ by build, and
    # so does whether the archives list their top folder "./".
    dpkg-deb --contents "$deb" | awk '$6 != "./" { $3 = $4 = $5 = ""; print }' | sort >"$work/files.$way"
    # Every field by name, as the two builds order them differently; Depends item by item.
    for field in $(dpkg-deb --field "$deb" | sed -n 's/^\([[:alnum:]-]*\):.*/\1/p' | grep -vx Installed-Size | sort); do
        if [ "$field" = Depends ]; then
            dpkg-deb --field "$deb" Depends | sed 's/, /\n/g' | sort | sed 's/^/Depends: /'
        else
            echo "$field: $(dpkg-deb --field "$deb" "$field")"
        fi
    done >"$work/control.$way"
    dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vx '\./' | sort >"$work/members.$way"
    dpkg-deb --control "$deb" "$work/$way"
    grep -v ' usr/bin/' "$work/$way/md5sums" | sort -k 2 >"$work/data.$way"
done
same files
same control
same members
same data
[ "$failures" = 0 ] || { echo "FAIL: the two packages differ in $failures way(s) above" >&2; exit 1; }
echo "PASS"
