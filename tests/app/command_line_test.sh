#!/usr/bin/env bash
# Runs the game binary the way a player or a script would and checks what it prints and returns.
set -u
bin="$1"
assets="$2"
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

"$bin" --headless --data-dir "$work/d1" --frames 2 >"$work/line"
check "a headless run prints one line about the player" bash -c "test \$(wc -l <'$work/line') -eq 1 && grep -q 'level 1, gold 1000, ruby 100, energy 100' '$work/line'"

# Without --headless the game opens its window; --frames then ends it after that many frames.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --frames 30 --data-dir "$work/d2" >"$work/out" 2>"$work/err"
check "a window run with --frames exits 0" test $? -eq 0
check "a window run keeps its settings in settings.json" test -f "$work/d2/settings.json"
check "a window run saves the game in the data folder" test -f "$work/d2/prefs.db"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver "$bin" --frames 5 --data-dir "$work/d2" >"$work/out" 2>"$work/err"
check "no audio device is no reason to stop" test $? -eq 0
printf '{ "windowWidth": 1280, "fullscr' >"$work/d2/settings.json"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --frames 5 --data-dir "$work/d2" >"$work/out" 2>"$work/err"
check "a broken settings.json is no reason to stop" test $? -eq 0
check "a broken settings.json is named on stderr" grep -q "$work/d2/settings.json" "$work/err"
check "a broken settings.json is kept aside" test -f "$work/d2/settings.json.corrupt"
SDL_VIDEODRIVER=no-such-driver "$bin" --frames 5 --data-dir "$work/d2" >"$work/out" 2>"$work/err"
check "no window at all exits 1" test $? -eq 1
check "no window at all points to --headless" grep -q -- '--headless' "$work/err"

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

# The pilot plays a level from a fresh save: the tutorial, then the real level, and says how it went.
"$bin" --headless --autoplay --level 1-1 --seed 5 --data-dir "$work/pilot" >"$work/out" 2>"$work/err"
check "the pilot exits 0" test $? -eq 0
check "the pilot wins the first level" grep -qE '^result=win stars=[1-3] time_left=[0-9]+ gold=[0-9]+ ruby=[0-9]+ exp=[0-9]+ kills=[0-9]+ frames=[0-9]+$' "$work/out"
check "the pilot's winnings are saved" bash -c "'$bin' --data-dir '$work/pilot' --print-save | grep -q '\"totalLevelPassed\":1'"
"$bin" --headless --autoplay --level 1-1 --seed 5 --data-dir "$work/pilot2" >"$work/again" 2>/dev/null
check "a seed makes the run repeatable" cmp -s "$work/out" "$work/again"
"$bin" --headless --autoplay --level 3-1 --data-dir "$work/pilot" >"$work/out" 2>"$work/err"
check "a level outside the chapters is refused by the command line" test $? -ne 0 -a $? -ne 3
mkdir -p "$work/assets"
cp -r "$assets"/. "$work/assets/"
printf '{"code":"1-2","turn1":' >"$work/assets/GameData/LevelData/1-2.json"
TALVORIN_ASSETS="$work/assets" "$bin" --headless --autoplay --level 1-2 --data-dir "$work/pilot3" >"$work/out" 2>"$work/err"
check "a broken level file exits 3" test $? -eq 3
check "it is reported as an error line" grep -q '^result=error reason=' "$work/out"

echo "$passed passed, $failed failed"
test "$failed" -eq 0
