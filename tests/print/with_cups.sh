#!/bin/sh
# Runs a test against the private CUPS server that cups_server.sh started:
#   with_cups.sh STATEFILE COMMAND [ARGS...]
set -eu
state=$1
shift
root=$(cat "$state")
export CUPS_SERVER="$root/cups.sock"
export PELORIN_TEST_PDF_DIR="$root/pdf"
if [ -f "$root/printer" ]; then
    PELORIN_TEST_PRINTER=$(cat "$root/printer")
    export PELORIN_TEST_PRINTER
fi
exec "$@"
