#!/usr/bin/env bash
# The game links no SDL: headless runs never load it, a window or a picture loads the front-end module
# (and SDL with it), and a missing or broken module stops a window run with one line naming the file.
set -u
bin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# The shared objects a run of the game loads, one a line, from the dynamic loader's own account.
loaded() { # output file, game arguments...
    local out="$1"; shift
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" "$bin" "$@" >/dev/null 2>"$work/err"
    local code=$?
    cat "$work"/ld.* 2>/dev/null | sed -n 's/.*calling init: //p' >"$out"
    rm -f "$work"/ld.*
    return $code
}

check "the game links no SDL" bash -c "! ldd '$bin' | grep -qi libSDL"

loaded "$work/headless" --headless --frames 3 --data-dir "$work/d"
check "a headless run exits 0" test $? -eq 0
check "a headless run loads no SDL" bash -c "! grep -qi libSDL '$work/headless'"
check "nor the front-end module" bash -c "! grep -q libtalvorin_frontend '$work/headless'"
loaded "$work/autoplay" --autoplay --seed 1 --data-dir "$work/d"
check "an autoplay run loads no SDL" bash -c "! grep -qi libSDL '$work/autoplay'"
loaded "$work/print" --print-save --data-dir "$work/d"
check "--print-save loads no SDL" bash -c "! grep -qi libSDL '$work/print'"
printf 'list\n' >"$work/list.txt"
loaded "$work/script" --headless --script "$work/list.txt" --data-dir "$work/d"
check "a headless script without pictures loads no SDL" bash -c "! grep -qi libSDL '$work/script'"

printf 'shot %s\n' "$work/shot.png" >"$work/shot.txt"
loaded "$work/shot" --headless --script "$work/shot.txt" --data-dir "$work/d"
check "a headless shot exits 0" test $? -eq 0
check "a headless shot loads the front-end module" grep -q libtalvorin_frontend "$work/shot"
check "and SDL with it" grep -qi libSDL2 "$work/shot"
check "and writes the picture" test -s "$work/shot.png"

# A window asked for without its module: one line naming the file, exit 1. Headless runs do not mind.
TALVORIN_FRONTEND="$work/none.so" "$bin" --frames 3 --data-dir "$work/d" >/dev/null 2>"$work/err"
check "a missing module stops a window run with exit 1" test $? -eq 1
check "the line names the missing file" grep -q "$work/none.so" "$work/err"
check "in one line" test "$(wc -l <"$work/err")" -eq 1
printf 'not a shared object\n' >"$work/broken.so"
TALVORIN_FRONTEND="$work/broken.so" "$bin" --frames 3 --data-dir "$work/d" >/dev/null 2>"$work/err"
check "a broken module stops a window run with exit 1" test $? -eq 1
check "the line names the broken file" grep -q "$work/broken.so" "$work/err"
check "in one line too" test "$(wc -l <"$work/err")" -eq 1
TALVORIN_FRONTEND="$work/broken.so" "$bin" --script "$work/list.txt" --data-dir "$work/d" >/dev/null 2>"$work/err"
check "a window script without its module exits 1" test $? -eq 1
TALVORIN_FRONTEND="$work/broken.so" "$bin" --headless --script "$work/shot.txt" --data-dir "$work/d" \
    >/dev/null 2>"$work/err"
check "a headless shot without its module fails its line" test $? -eq 4
check "naming the module" grep -q "script:1: shot .*$work/broken.so" "$work/err"
TALVORIN_FRONTEND="$work/broken.so" "$bin" --headless --frames 3 --data-dir "$work/d" >/dev/null 2>&1
check "a headless run needs no module" test $? -eq 0

summary
