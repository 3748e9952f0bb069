#!/bin/sh
# The programs of an unpacked package are built with every hardening feature Debian's build
# flags give: position independent, stack protector, fortified functions, read-only
# relocations and immediate binding, as hardening-check (devscripts) reads them from the
# binaries. Control flow protection is not among Debian 12's flags.
#   package_hardening.sh ROOT
set -eu
hardening-check --nocfprotection "$1/usr/bin/pelorin" "$1/usr/bin/pelorin-cli"
echo "PASS"
