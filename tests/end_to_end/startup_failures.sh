#!/usr/bin/env bash
# What the game says when it cannot start: one line on standard error and a non-zero exit code.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
# Leak reports at exit are not what this test reads.
export ASAN_OPTIONS=detect_leaks=0
failed=0

expect() {  # expect NAME CODE PATTERN -- command...
    local name=$1 code=$2 pattern=$3
    shift 4
    "$@" >"$work/out" 2>"$work/err"
    local status=$?
    local lines
    lines=$(grep -vc '^\s*$' "$work/err")
    if [ "$status" -ne "$code" ] || [ "$lines" -ne 1 ] || ! grep -q -- "$pattern" "$work/err"; then
        echo "FAIL $name: exit $status (wanted $code), $lines lines:"
        cat "$work/err"
        failed=1
    fi
}

expect "no display" 1 "cannot open a window" -- env SDL_VIDEODRIVER=nowhere "$game" --data-dir "$work/data"
touch "$work/file"
expect "unwritable data folder" 1 "$work/file/data" -- env SDL_VIDEODRIVER=offscreen "$game" --data-dir "$work/file/data"
expect "bad option" 2 "--size" -- "$game" --size huge
echo '{"backend": "remote"}' >"$work/settings.json"
expect "bad settings" 2 'key "baseUrl"' -- "$game" --config "$work/settings.json"
exit $failed
