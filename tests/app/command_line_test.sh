#!/usr/bin/env bash
# Runs the game binary the way a player or a script would and checks what it prints and returns.
set -u
bin="$1"
assets="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

"$bin" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help lists --data-dir" grep -q -- '--data-dir' "$work/help"
check "--version names the game" bash -c "'$bin' --version | grep -q '^talvorin '"
check "--help lists every exit code" bash -c "for c in 0 1 2 3 4; do grep -qE \"^ +\$c  \" '$work/help' || exit 1; done"
check "--help documents --dev" grep -q -- '--dev' "$work/help"

# A bad argument: one line naming it and what it allows, exit 2.
bad() { # name, expected text on stderr, arguments...
    local name="$1" text="$2"; shift 2
    "$bin" "$@" --data-dir "$work/bad-args" >"$work/out" 2>"$work/err"
    local code=$?
    check "$name exits 2" test "$code" -eq 2
    check "$name is one line" test "$(wc -l <"$work/err")" -eq 1
    check "$name names the argument and what it allows" grep -q -- "$text" "$work/err"
}
bad "an unknown flag" "--no-such-flag.*allowed flags are --help" --no-such-flag
bad "a level outside the chapters" "--level.*9-9.*1-1 to 1-20" --headless --autoplay --level 9-9
bad "a difficulty out of range" "--difficulty.*7.*0 (easy), 1 (normal), 2 (hard)" --headless --autoplay --difficulty 7
bad "negative frames" "--frames.*-1.*whole numbers from 0" --headless --frames -1
bad "an unknown continue" "--continue.*maybe.*none, ruby, video" --headless --autoplay --continue maybe
bad "no runs" "--runs.*0.*whole numbers from 1" --headless --autoplay --runs 0
bad "a seed with nothing to seed" "--seed.*--autoplay or --script" --headless --seed 4
bad "a server that is no web address" "--server.*file:///etc.*http:// or https://" --headless --server file:///etc
bad "a server address with credentials" "--server.*http:// or https://" --headless --server http://me:pw@host

# --window: the pilot plays in the window; only with --autoplay, and never headless.
bad "--window without the pilot" "--window requires --autoplay" --window
bad "--window with --headless" "--headless excludes --window" --headless --autoplay --window
bad "--window with a script" "--window requires --autoplay" --window --script "$work/none.txt"
SDL_VIDEODRIVER=no-such-driver "$bin" --autoplay --window --level 1-1 --data-dir "$work/wpilot" >"$work/wpilot.out" 2>"$work/wpilot.err"
check "the windowed pilot without a window exits 1" test $? -eq 1
check "and points to --headless" grep -q -- '--headless' "$work/wpilot.err"
check "and plays nothing" test ! -s "$work/wpilot.out"

"$bin" --headless --data-dir "$work/d1" --frames 10 >"$work/out" 2>"$work/err"
check "headless run exits 0" test $? -eq 0
check "the store is prefs.db in the data folder" test -f "$work/d1/prefs.db"
check "the run's end closed the store and folded its journal" test ! -e "$work/d1/prefs.db-wal"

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
check "the tutorial's kills are not counted" grep -q ' kills=12 ' "$work/out"

# A series on one save: a line per run, then the summary.
"$bin" --headless --autoplay --level 1-1 --seed 5 --runs 3 --data-dir "$work/series" >"$work/series.out" 2>/dev/null
check "a series exits 0" test $? -eq 0
check "a series prints a line per run" test "$(grep -cE '^result=(win|lose) ' "$work/series.out")" -eq 3
check "a series ends with its summary" bash -c "tail -n 1 '$work/series.out' | grep -qE '^summary runs=3 wins=[0-3] stars3=[0-3] stars2=[0-3] stars1=[0-3] mean_time_left=[0-9]+\.[0-9]$'"
check "the first run of a series is the single run of its seed" bash -c "head -n 1 '$work/series.out' | cmp -s - '$work/out'"
check "every run of a series is saved" bash -c "'$bin' --data-dir '$work/series' --print-save | grep -q '\"totalLevelPassed\":3'"
check "a single run prints no summary" bash -c "! grep -q '^summary' '$work/out'"

# Developer aids exist only with --dev: without it Space grants nothing in the menu.
printf 'wait 0.2\nkey Space\nwait 0.2\n' >"$work/space.txt"
exp_in() { "$bin" --data-dir "$1" --print-save | grep '^PlayerData' | grep -o '"exp":[0-9]*' | cut -d: -f2; }
"$bin" --headless --script "$work/space.txt" --data-dir "$work/nodev" >/dev/null 2>&1
check "Space grants no experience without --dev" test "$(exp_in "$work/nodev")" = 0
"$bin" --headless --dev --script "$work/space.txt" --data-dir "$work/dev" >/dev/null 2>&1
check "Space grants experience with --dev" test "$(exp_in "$work/dev")" -gt 0

# The game finds its content beside itself, never in the checkout it was built from.
mkdir -p "$work/copied"
cp "$bin" "$work/copied/talvorin"
"$work/copied/talvorin" --headless --frames 2 --data-dir "$work/d3" >"$work/out" 2>"$work/err"
check "a copied game without its content exits 2" test $? -eq 2
check "and says where it looked" grep -q "$work/copied/assets" "$work/err"
ln -s "$assets" "$work/copied/assets"
"$work/copied/talvorin" --headless --frames 2 --data-dir "$work/d3" >"$work/out" 2>"$work/err"
check "a copied game with assets/ beside it runs" test $? -eq 0
mkdir -p "$work/assets"
cp -r "$assets"/. "$work/assets/"
printf '{"code":"1-2","turn1":' >"$work/assets/GameData/LevelData/1-2.json"
TALVORIN_ASSETS="$work/assets" "$bin" --headless --autoplay --level 1-2 --data-dir "$work/pilot3" >"$work/out" 2>"$work/err"
check "a broken level file exits 3" test $? -eq 3
check "it is reported as an error line" grep -q '^result=error reason=' "$work/out"

# One game per data folder: a second one on a folder in use says so in one line, exits 2 at once and
# leaves the save alone. The folder is held through fd 9 with flock, as a first game would hold it.
if command -v flock >/dev/null; then
    "$bin" --headless --frames 2 --data-dir "$work/held" >/dev/null 2>&1
    cp "$work/held/prefs.db" "$work/held.copy"
    exec 9>"$work/held/prefs.lock"
    flock -n 9
    "$bin" --headless --frames 2 --data-dir "$work/held" >"$work/out" 2>"$work/err"
    check "a second game on a folder in use exits 2" test $? -eq 2
    check "it says so in one line" test "$(wc -l <"$work/err")" -eq 1
    check "that line names the reason" grep -q 'another game is using this data folder' "$work/err"
    check "it leaves the save untouched" cmp -s "$work/held/prefs.db" "$work/held.copy"
    check "it opens no journal" test ! -e "$work/held/prefs.db-wal"
    "$bin" --headless --autoplay --level 1-1 --data-dir "$work/held" >"$work/out" 2>"$work/err"
    check "the pilot is kept out too" test $? -eq 2
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --frames 5 --data-dir "$work/held" >"$work/out" 2>"$work/err"
    check "a window game is kept out too" test $? -eq 2
    "$bin" --data-dir "$work/held" --print-save >"$work/save" 2>"$work/err"
    check "--print-save reads a folder in use" test $? -eq 0
    check "and shows its save" grep -q $'^PlayerData\tstring\t{' "$work/save"
    exec 9>&-
    "$bin" --headless --frames 2 --data-dir "$work/held" >/dev/null 2>&1
    check "once the folder is free the game runs" test $? -eq 0
fi

# Reading a save makes and writes nothing. Tests run as root, where permissions do not bite, so the folder
# is compared before and after; the read-only folder itself is tried only as another user.
"$bin" --data-dir "$work/none" --print-save >"$work/save" 2>"$work/err"
check "--print-save of a folder that is not there exits 0" test $? -eq 0
check "it makes no folder" test ! -e "$work/none"
snapshot() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort && cat ./* | md5sum); }
before=$(snapshot "$work/d1")
"$bin" --data-dir "$work/d1" --print-save >"$work/save" 2>"$work/err"
check "--print-save leaves the folder as it was" test "$before" = "$(snapshot "$work/d1")"
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$work/d1" "$work/d1/prefs.db"
    "$bin" --data-dir "$work/d1" --print-save >"$work/save" 2>"$work/err"
    check "--print-save reads a folder it may not write" test $? -eq 0
    check "and shows its save" grep -q $'^PlayerData\tstring\t{' "$work/save"
    chmod u+w "$work/d1" "$work/d1/prefs.db"
    chmod 000 "$work/d1/prefs.db"
    "$bin" --data-dir "$work/d1" --print-save >"$work/save" 2>"$work/err"
    check "an unreadable store exits 2" test $? -eq 2
    check "it says the file cannot be read" grep -q 'prefs.db: cannot be read (Permission denied)' "$work/err"
    chmod 644 "$work/d1/prefs.db"
fi

# Keys are escaped like values: a key cannot break its line or reach the terminal raw.
if command -v sqlite3 >/dev/null; then
    "$bin" --headless --frames 2 --data-dir "$work/keys" >/dev/null 2>&1
    sqlite3 "$work/keys/prefs.db" "INSERT INTO prefs VALUES ('two' || char(10) || 'lines', 0, 5);
                                   INSERT INTO prefs VALUES ('bell' || char(7), 1, 0.5)"
    "$bin" --data-dir "$work/keys" --print-save >"$work/save" 2>"$work/err"
    check "a key with a line break stays on one line" grep -qF $'two\\nlines\tint\t5' "$work/save"
    check "other control characters are escaped" grep -qF $'bell\\x07\tfloat\t0.5' "$work/save"
    check "no raw control character is printed" bash -c "! LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\t' <'$work/save')"
fi

summary
