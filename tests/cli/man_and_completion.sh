#!/usr/bin/env bash
# The manual page and the bash completion of tallyvane-cli:
#  - man renders the page without a warning;
#  - every option the program's --help names is in the page and in the completion;
#  - the completion offers the commands, kinds, options and fixed values it should.
# Usage: man_and_completion.sh TALLYVANE_CLI MANUAL_PAGE COMPLETION
set -uo pipefail
cli=$1 page=$2 completion=$3
# man-db's system-call filter fails in some containers; the page is the project's own.
export MAN_DISABLE_SECCOMP=1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
rendered=$(MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)

options=$("$cli" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]*//' | sort -u)
[ -n "$options" ] || fail "no options in --help"
for option in $options; do
  grep -qF -- "$option" <<<"$rendered" || fail "the manual page lacks $option"
  [ "$option" = --help ] || [ "$option" = -h ] || [ "$option" = -q ] ||
    grep -qE -- "(^|[ \"])$option( |\"|\$|\))" "$completion" || fail "the completion lacks $option"
done
for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS "TEXT OUTPUT" FILTERS CATEGORIES \
  "CSV FILES" "EXIT STATUS" ENVIRONMENT EXAMPLES; do
  grep -q "^$section" <<<"$rendered" || fail "the manual page has no section $section"
done
for word in TALLYVANE_REGISTRY WINEPREFIX "compare models 15 17 --only a" \
  "compare models 17:resourcen 17:unp --only both" "Fahrwege (Splines)" "10  Signalsystem" \
  "not RFC 4180" 129 130 141 143 "cannot read folder" "500 characters"; do
  grep -qF -- "$word" <<<"$rendered" || fail "the manual page lacks '$word'"
done

# The completion asks the program which versions are installed: 15 and 17 here.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 15.00\\KVZR]\r\n"Directory"="/a"\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"Directory"="/b"\r\n' >"$work/reg.reg"
printf 'REGEDIT4\r\n' >"$work/empty.reg"
export TALLYVANE_REGISTRY=$work/reg.reg
PATH=$(dirname "$cli"):$PATH
[ "$(tallyvane-cli versions | cut -f1 | tr '\n' ' ')" = "KVZ 15 KVZ 17 " ] || fail "the fixture registry is not read"

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"
expect() { # expected replies, then the words of the command line (the last one typed)
  local want=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tallyvane_cli
  local got="${COMPREPLY[*]}"
  [ "$got" = "$want" ] || fail "[$*]: '$got', not '$want'"
}
expect "versions scan compare --help --version -h -V" tallyvane-cli ""
expect "compare" tallyvane-cli co
expect "models textures docs scripts gbs" tallyvane-cli scan ""
expect "textures" tallyvane-cli compare te
expect "--sort --source --statement --settings --sheet" tallyvane-cli scan models --s
expect "--sort --statement --settings --sheet" tallyvane-cli scan docs --s
expect "--path-filter --print-statement" tallyvane-cli scan scripts --p
expect "--output --only" tallyvane-cli compare gbs 15 17 --o
expect "text json csv xlsx formatted" tallyvane-cli scan models --format ""
expect "text json csv xlsx" tallyvane-cli compare models 15 17 --format ""
expect "--format=json" tallyvane-cli scan models --format=j
expect "resourcen unp both" tallyvane-cli scan textures --source ""
expect "name path" tallyvane-cli compare docs 15 17 --sort ""
expect "ENG GER FRA" tallyvane-cli scan models --language ""
expect "a b both" tallyvane-cli compare models 15 17 --only ""
expect "1 10" tallyvane-cli scan models --category 1
expect "17 17:resourcen 17:unp 17:both" tallyvane-cli compare models 17
expect "15" tallyvane-cli compare docs 17 15
expect "" tallyvane-cli compare docs 17 15 16
expect "15 17" tallyvane-cli scan models --version ""
expect "--version=15 --version=17" tallyvane-cli scan docs --version=
expect "15 17" tallyvane-cli compare docs 17 --filter x ""
expect "15 17" tallyvane-cli compare docs --only a 17 --sort=name --no-header ""
expect "unp" tallyvane-cli compare models --source both 17 --format json 15:u
expect "--output --only" tallyvane-cli compare gbs 15 --filter x 17 --o
expect "15 17" tallyvane-cli compare docs -- 1
expect "" tallyvane-cli compare docs -- 15 --
expect "--no-header" tallyvane-cli scan models --no
expect "--format --help -h" tallyvane-cli versions ""
expect "text json" tallyvane-cli versions --format ""
expect "--format=json" tallyvane-cli versions --format=j
# The short options; --catalogue only where it has an effect.
expect "-h" tallyvane-cli scan docs -h
expect "-q" tallyvane-cli compare docs 15 17 -q
expect "--catalogue --catalogue-root" tallyvane-cli scan models --catalogue
expect "" tallyvane-cli scan docs --cat
# Files and folders as "--option=value" too.
mkdir "$work/Installation"
: >"$work/result.csv"
expect "--output=$work/result.csv" tallyvane-cli scan models --output="$work/res"
expect "--settings=$work/result.csv" tallyvane-cli scan models --settings="$work/res"
expect "--base=$work/Installation" tallyvane-cli scan models --base="$work/Inst"
expect "--catalogue-root=$work/Installation" tallyvane-cli scan models --catalogue-root="$work/I"
# After "--" no option is offered: scan and versions take files only.
expect "$work/result.csv" tallyvane-cli scan models --base /x -- "$work/res"
expect "" tallyvane-cli scan models -- --fo
expect "" tallyvane-cli versions -- --fo
TALLYVANE_REGISTRY=$work/empty.reg expect "" tallyvane-cli compare models ""
TALLYVANE_REGISTRY=$work/empty.reg expect "" tallyvane-cli scan models --version ""

[ "$failed" -eq 0 ] && echo "manual page and completion: all checks passed"
exit "$failed"
