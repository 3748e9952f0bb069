#!/bin/sh
# Debian's own check of what a package build made (a .deb, or a .changes with the source
# package and every binary package): no error and no warning, and none of lintian's
# hardening tags, which it gives at the lower level of information.
#   package_lintian.sh DIR PATTERN    (the one file of DIR/PATTERN, e.g. "deb/*.deb")
set -eu
set -- "$1"/$2
[ $# = 1 ] && [ -f "$1" ] || { echo "FAIL: not one file $*" >&2; exit 1; }
report=$(lintian --fail-on error,warning --display-level ">=info" "$1") || {
    echo "$report"
    echo "FAIL: lintian finds errors or warnings in $1" >&2
    exit 1
}
echo "$report"
if echo "$report" | grep -q ' hardening-'; then
    echo "FAIL: lintian finds programs built without a hardening feature" >&2
    exit 1
fi
echo "PASS"
