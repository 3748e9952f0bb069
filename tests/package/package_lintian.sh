#!/bin/sh
# Debian's own check of the package: no error and no warning.
#   package_lintian.sh DIR
set -eu
set -- "$1"/deb/*.deb
lintian --fail-on error,warning --display-level ">=warning" "$1"
echo "PASS"
