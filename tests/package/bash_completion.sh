#!/usr/bin/env bash
# Completes partial pelorin-cli command lines as bash does on Tab: bash-completion's own
# framework, the completion script, and the pelorin-cli found on PATH answering --help.
#   bash_completion.sh PELORIN_CLI COMPLETION_SCRIPT
PATH=$(dirname "$1"):$PATH
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$2"
cd "$(mktemp -d "${TMPDIR:-/tmp}/pelorin-completion.XXXXXX")" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch maze.png maze.svg maze.pdf notes.txt
mkdir pictures
failures=0

# offers LINE EXPECTED: completes LINE, cursor at its end, and compares the sorted offers.
# The words are split as bash splits them, "=" being a word of its own.
offers() {
    local line=$1 expected=$2 word
    COMP_WORDS=()
    for word in $line; do
        if [[ $word == --*=* ]]; then
            COMP_WORDS+=("${word%%=*}" = "${word#*=}")
        else
            COMP_WORDS+=("$word")
        fi
    done
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
    COMPREPLY=()
    _pelorin_cli pelorin-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line' offers '$got', not '$expected'"
        failures=$((failures + 1))
    fi
}

offers "pelorin-cli " "dump help info render sheet"
offers "pelorin-cli r" "render"
offers "pelorin-cli --maze " "rand"
offers "pelorin-cli --maze 815 --letters " "dump help info render sheet"
offers "pelorin-cli help " "dump info render sheet"
offers "pelorin-cli help sheet " ""
offers "pelorin-cli render --algorithm " "aldous-broder backtracking binary-tree division eller growing-tree hunt kruskal prim sidewinder wilson"
offers "pelorin-cli info --algorithm=s" "sidewinder"
offers "pelorin-cli info --algorithm=p" "prim"
offers "pelorin-cli render --zoom " ""
offers "pelorin-cli render --zoom=" ""
offers "pelorin-cli dump --sh" "--shape --show-message"
offers "pelorin-cli render --no-" "--no-auto-correct"
offers "pelorin-cli render " "maze.pdf maze.png maze.svg pictures"
offers "pelorin-cli --zoom 3 render --solution m" "maze.pdf maze.png maze.svg"
offers "pelorin-cli render maze.png " ""
offers "pelorin-cli info " ""
offers "pelorin-cli sheet " "maze.pdf pictures"
offers "pelorin-cli sheet --difficulty " "easy hard medium"
offers "pelorin-cli sheet --language " "de en es fr it nl pt_BR"
offers "pelorin-cli sheet --language p" "pt_BR"
offers "pelorin-cli sheet --order " "chain easier-first"
offers "pelorin-cli info --stat" "--statistics"
offers "pelorin-cli render --stat" ""
offers "pelorin-cli render --format " "pdf png svg"
offers "pelorin-cli info --shape " "circle hexagon mask rectangle triangle"
offers "pelorin-cli info --shape=h" "hexagon"
offers "pelorin-cli info --outline " "own rectangle"
offers "pelorin-cli info --mask-shape " "circle diamond heart ring star"
offers "pelorin-cli info --mask-image " "maze.png maze.svg pictures"
offers "pelorin-cli render --letters-language " "de en es fr it nl pt_BR"
offers "pelorin-cli sheet --letters-language=p" "pt_BR"
# A command's own options and the shared ones, not another command's.
offers "pelorin-cli sheet --co" "--columns --count"
offers "pelorin-cli render --co" "--columns"
offers "pelorin-cli --zoom 2 render --fo" "--format"
offers "pelorin-cli sheet --zo" ""
# Every long option a command's help lists is offered, with no edit of the script for a new
# one; before the command, every command's.
long_options() { sed -nE 's/^  (-[[:alnum:]], )?(--[[:alnum:]-]+).*/\2/p' | sort -u | xargs; }
for command in render info dump sheet; do
    offers "pelorin-cli $command --" "$(pelorin-cli help $command | long_options)"
done
offers "pelorin-cli --" "$(pelorin-cli --help-all | long_options)"

[[ $failures == 0 ]] || exit 1
echo "PASS"
