#!/usr/bin/env bash
# talvorin --headless --campaign end to end on a real store: a short campaign repeats line for line with
# the same seed, continues from the save it leaves, and bad options are refused with exit 2.
set -u
bin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../app/checks.sh"

"$bin" --headless --campaign --seed 4 --max-runs 3 --data-dir "$work/one" >"$work/one.out" 2>/dev/null
check "a short campaign ends well" test $? -eq 0
"$bin" --headless --campaign --seed 4 --max-runs 3 --data-dir "$work/two" >"$work/two.out" 2>/dev/null
check "the same seed plays the same lines" cmp -s "$work/one.out" "$work/two.out"
check "three attempt lines" test "$(grep -c '^level=' "$work/one.out")" -eq 3
check "the first is 1-1, won at the first try" \
    grep -qE '^level=1-1 difficulty=0 try=1 result=win stars=[1-3] time_left=[0-9]+ hero_level=[0-9]+ gold=[0-9]+ ruby=[0-9]+ energy=[0-9]+$' \
    "$work/one.out"
check "a chapter summary" grep -qE '^chapter=1 difficulty=0 levels=3 cleared=[0-3] attempts=1-1:1,' "$work/one.out"
check "the last line" grep -qE '^campaign policy=balanced difficulty=0 seed=4 attempts=3 ' "$work/one.out"

# The save remembers: the next campaign on it goes on after the levels already won.
"$bin" --headless --campaign --seed 4 --max-runs 1 --data-dir "$work/one" >"$work/again.out" 2>/dev/null
won=$(grep -c 'result=win' "$work/one.out")
check "a second campaign on the save goes on where the first stopped" \
    grep -qE "^level=1-$((won + 1)) " "$work/again.out"

"$bin" --headless --campaign --policy lavish --data-dir "$work/bad" >/dev/null 2>"$work/err"
check "an unknown policy is refused with exit 2" test $? -eq 2
check "naming the policies there are" grep -q 'balanced, none' "$work/err"
"$bin" --campaign --data-dir "$work/bad" >/dev/null 2>&1
check "the campaign needs --headless" test $? -eq 2
"$bin" --headless --policy none --data-dir "$work/bad" >/dev/null 2>&1
check "--policy needs --campaign" test $? -eq 2

summary
