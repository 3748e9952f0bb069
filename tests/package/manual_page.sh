#!/bin/sh
# A manual page's OPTIONS section lists exactly the options PROGRAM HELP_OPTION lists, under
# the same headings (its subsections; a page without any has them all under "Options"),
# with the same value names, and man renders the page without a warning.
#   manual_page.sh PROGRAM PAGE [HELP_OPTION]     (HELP_OPTION: --help when not given)
set -eu
program=$1 page=$2 help=${3:---help}
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-man.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C MANWIDTH=80

warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page: $warnings"

# "HEADING: NAMES" for each option line: NAMES are what comes before two spaces, without
# the angle brackets of value names ("--zoom N", "-h, --help").
option_names='{ names = substr($0, indent + 1); cut = index(names, "  "); if (cut) names = substr(names, 1, cut - 1);
                gsub(/[<>]/, "", names); print heading ": " names }'

# The help: a heading ends in "options:" ("Options:", "Maze options (every command):"), an
# option's line starts two spaces in, and a blank line ends the section.
QT_QPA_PLATFORM=offscreen "$program" "$help" | awk -v indent=2 '
    /^([A-Z][^:]* )?[Oo]ptions( \(.*\))?:$/ { heading = substr($0, 1, length($0) - 1); next }
    /^$/ { heading = ""; next }
    heading != "" && /^  -/ '"$option_names" | sort >"$work/help"
# The page as man shows it: a subsection three spaces in, a tag seven spaces in.
man -l "$page" | awk -v indent=7 '
    /^OPTIONS$/ { in_options = 1; heading = "Options"; next }
    /^[A-Z]/ { in_options = 0 }
    !in_options { next }
    /^   [^ ]/ { heading = substr($0, 4); next }
    /^       -/ '"$option_names" | sort >"$work/page"

[ -s "$work/help" ] || fail "$program $help lists no option"
diff -u --label "$program $help" --label "$page" "$work/help" "$work/page" ||
    fail "the options of $page differ from $program $help (- only in the help, + only in the page)"
echo "PASS: $(wc -l <"$work/help") options"
