#!/usr/bin/env bash
# Runs the game binary the way a player or a script would and checks what it prints and returns.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { # name, condition (exit status of the rest)
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

"$bin" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help lists --data-dir" grep -q -- '--data-dir' "$work/help"
check "--version names the game" bash -c "'$bin' --version | grep -q '^talvorin '"

"$bin" --headless --data-dir "$work/d1" --frames 10 >"$work/out" 2>"$work/err"
check "headless run exits 0" test $? -eq 0
check "the store is prefs.db in the data folder" test -f "$work/d1/prefs.db"

"$bin" --data-dir "$work/d1" --print-save >"$work/save"
check "--print-save exits 0" test $? -eq 0
check "--print-save shows the player record" grep -q $'^PlayerData\tstring\t{"name":' "$work/save"
check "--print-save shows a level record" grep -q $'^LevelData1-1\tstring\t{' "$work/save"
check "--print-save shows the daily dates" grep -qE $'^DAILYGIFT\tstring\t[0-9]{2}/[0-9]{2}/[0-9]{4}$' "$work/save"
check "--print-save is sorted by key" bash -c "cut -f1 '$work/save' | LC_ALL=C sort -c"
check "--print-save types are int, float or string" bash -c "! cut -f2 '$work/save' | grep -vqE '^(int|float|string)$'"

"$bin" --data-dir "$work/d1" --frames 2 >"$work/line"
check "no flag prints one line about the player" bash -c "test \$(wc -l <'$work/line') -eq 1 && grep -q 'level 1, gold 1000, ruby 100, energy 100' '$work/line'"

mkdir -p "$work/bad"
printf 'not a database at all\n' >"$work/bad/prefs.db"
cp "$work/bad/prefs.db" "$work/bad.copy"
"$bin" --headless --data-dir "$work/bad" >"$work/out" 2>"$work/err"
check "a store that is not a database exits 2" test $? -eq 2
check "the error names the file" grep -q "$work/bad/prefs.db" "$work/err"
check "the error is one line" test "$(wc -l <"$work/err")" -eq 1
check "the broken store is left untouched" cmp -s "$work/bad/prefs.db" "$work/bad.copy"

touch "$work/afile"
"$bin" --headless --data-dir "$work/afile" >"$work/out" 2>"$work/err"
check "a data folder that is a file exits 2" test $? -eq 2
check "that error names the path" grep -q "$work/afile" "$work/err"

echo "$passed passed, $failed failed"
test "$failed" -eq 0
