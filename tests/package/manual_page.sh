#!/bin/sh
# A manual page's OPTIONS section lists exactly the options PROGRAM --help lists, with the
# same value names, and man renders the page without a warning.
#   manual_page.sh PROGRAM PAGE
set -eu
program=$1 page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-man.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C MANWIDTH=80

warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page: $warnings"

# An option's line in --help starts two spaces in, its description after two or more
# spaces: "  -h, --help   Displays ..." and "  --zoom <N>   Zoom, ...".
QT_QPA_PLATFORM=offscreen "$program" --help | sed -n '/^Options:$/,/^$/p' |
    sed -nE 's/^  (-[^ ]+(,? [^ ]+)*)( {2,}.*)?$/\1/p' | sed -E 's/<([^>]*)>/\1/g' | sort >"$work/help"
# The page as man shows it: a tag seven spaces in, its description further in or after two spaces.
man -l "$page" | sed -n '/^OPTIONS$/,/^[A-Z]/p' |
    sed -nE 's/^ {7}(-[^ ]+(,? [^ ]+)*)( {2,}.*)?$/\1/p' | sort >"$work/page"

[ -s "$work/help" ] || fail "$program --help lists no option"
diff -u --label "$program --help" --label "$page" "$work/help" "$work/page" ||
    fail "the options of $page differ from $program --help (- only in --help, + only in the page)"
echo "PASS: $(wc -l <"$work/help") options"
