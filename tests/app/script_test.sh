#!/usr/bin/env bash
# UI scripts against the real game binary: the main flow of a first visit end to end, and scripts that
# must fail on the right line with the right reason.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# A PNG whose header says 1280 x 720.
png_1280x720() {
    test -f "$1" &&
        test "$(od -An -tx1 -N24 "$1" | tr -d ' \n')" = "89504e470d0a1a0a0000000d4948445200000500000002d0"
}

# The first visit, headless: pictures land beside the current folder.
mkdir -p "$work/run1" "$work/run2"
(cd "$work/run1" && "$bin" --headless --seed 7 --script "$scripts/first_visit.txt" --data-dir "$work/save1" \
    >"$work/out1" 2>"$work/err1")
check "the first visit runs to its end" test $? -eq 0
check "the first visit leaves nothing on stderr" test ! -s "$work/err1"
check "the pilot won 1-1 on the way" grep -qE '^autoplay: result=win stars=[1-3] ' "$work/out1"
for picture in level-map result skill-tree; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/run1/$picture.png"
done
"$bin" --data-dir "$work/save1" --print-save >"$work/save"
check "the typed name was saved" grep -q '"name":"Mira"' "$work/save"
check "the level passed was saved" grep -q '"totalLevelPassed":1' "$work/save"
(cd "$work/run2" && "$bin" --headless --seed 7 --script "$scripts/first_visit.txt" --data-dir "$work/save2" \
    >"$work/out2" 2>/dev/null)
check "a seed makes a script repeatable" cmp -s "$work/out1" "$work/out2"
check "and its pictures too" cmp -s "$work/run1/result.png" "$work/run2/result.png"

# The menu tours, one a visit from a fresh save, until a won 1-1 offers the next level.
mkdir -p "$work/tours"
(cd "$work/tours" && "$bin" --headless --seed 7 --script "$scripts/tours.txt" --data-dir "$work/save-tours" \
    >"$work/out-tours" 2>"$work/err-tours")
check "the tours run to their end" test $? -eq 0
check "the tours leave nothing on stderr" test ! -s "$work/err-tours"
for picture in tour-start tour-preplay tour-events tour-upgrade tour-inventory tour-missions rate-us result-next; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/tours/$picture.png"
done
"$bin" --data-dir "$work/save-tours" --print-save >"$work/save-tours.txt"
check "every tour but the skill tree's is done" grep -q \
    '"tutorials":\[{"type":1,"status":1},{"type":5,"status":1},{"type":2,"status":1},{"type":3,"status":0},{"type":4,"status":1},{"type":6,"status":1}\]' \
    "$work/save-tours.txt"
check "the rating was remembered" grep -q '"clickedRate":true' "$work/save-tours.txt"

# Free rewards by video: a ruby video watched to its end is paid and stored, one closed early pays nothing.
mkdir -p "$work/ads"
(cd "$work/ads" && "$bin" --headless --seed 7 --script "$scripts/ads.txt" --data-dir "$work/ads-save" \
    >"$work/ads-out" 2>"$work/ads-err")
check "the free rewards script runs to its end" test $? -eq 0
check "the free rewards script leaves nothing on stderr" test ! -s "$work/ads-err"
for picture in ads-popup ads-video ads-paid; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/ads/$picture.png"
done
"$bin" --data-dir "$work/ads-save" --print-save >"$work/ads-save-list"
check "exactly the one watched video's 5 ruby were stored" grep -q '"ruby":105,' "$work/ads-save-list"

# Scripts that must fail: each says on its first line how (# fails: script:<line>: <why>...).
for script in "$scripts"/bad_*.txt; do
    name=$(basename "$script" .txt)
    want=$(head -n1 "$script" | sed 's/^# fails: //')
    "$bin" --headless --script "$script" --data-dir "$work/$name" >"$work/out" 2>"$work/err"
    code=$?
    check "$name exits 4" test "$code" -eq 4
    check "$name says: $want" bash -c "head -n1 '$work/err' | grep -qF -- \"\$0\"" "$want"
    check "$name is one line on stderr" test "$(wc -l <"$work/err")" -eq 1
done

# A script that cannot be read is refused in one line.
"$bin" --headless --script "$work/no-such.txt" --data-dir "$work/d1" >"$work/out" 2>"$work/err"
check "a missing script exits 4" test $? -eq 4
check "and is named" grep -qx "script: $work/no-such.txt: no such file" "$work/err"
"$bin" --headless --script "$work" --data-dir "$work/d1" >"$work/out" 2>"$work/err"
check "a folder for a script exits 4" test $? -eq 4

# list: one widget a line, PATH TAB KIND TAB TEXT TAB clickable|-, and every path it prints is one the
# other commands take.
printf 'list\n' >"$work/list.txt"
"$bin" --headless --script "$work/list.txt" --data-dir "$work/d2" >"$work/list" 2>&1
check "list runs" test $? -eq 0
check "list shows the name entry's OK as clickable" grep -qx $'MainMenu/PopupCanvas/EnterName/Panel/OK\tButton\tOK\tclickable' "$work/list"
check "list shows the covered Play button as not clickable" grep -qx $'MainMenu/MenuCanvas/PlayButton\tButton\tPlay\t-' "$work/list"
check "list lines have four fields" bash -c "awk -F'\t' 'NF != 4 || (\$4 != \"clickable\" && \$4 != \"-\") { exit 1 }' '$work/list'"
cut -f1 "$work/list" | sed 's/^/expect /' >"$work/expect-all.txt"
"$bin" --headless --script "$work/expect-all.txt" --data-dir "$work/d3" >"$work/out" 2>"$work/err"
check "every listed path passes expect" test $? -eq 0

# The cloud backup with no server to reach (a closed port): every action shows the failure, nothing on
# stderr, and the player's record is as it was; the backup account is never printed with the save.
mkdir -p "$work/backup"
(cd "$work/backup" && "$bin" --headless --seed 7 --script "$scripts/backup.txt" --data-dir "$work/save-backup" \
    --server http://127.0.0.1:9 >"$work/out-backup" 2>"$work/err-backup")
check "the backup script runs to its end" test $? -eq 0
check "the backup script leaves nothing on stderr" test ! -s "$work/err-backup"
for picture in settings backup backup-failed; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/backup/$picture.png"
done
"$bin" --data-dir "$work/save-backup" --print-save >"$work/save-backup.txt"
check "the gold is as it was" grep -q '"gold":1000,' "$work/save-backup.txt"
check "no backup token is stored with the save" bash -c "! grep -qi token '$work/save-backup.txt'"

# Keyboard play: the volumes as numbers, the lessons naming the keys and turned by Enter and Space.
mkdir -p "$work/input"
(cd "$work/input" && "$bin" --headless --seed 7 --script "$scripts/input.txt" --data-dir "$work/input-save" \
    >"$work/input-out" 2>"$work/input-err")
check "the input script runs to its end" test $? -eq 0
check "the input script leaves nothing on stderr" test ! -s "$work/input-err"
for picture in input-settings input-keys input-tutorial; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/input/$picture.png"
done

# In the window (no display needed with the dummy driver) the same commands and pictures.
printf 'click-text OK\nclick-text Play\nwait 0.5\nexpect-text MainMenu/ScreensCanvas/SelectLevel/Title "CHAPTER 1"\nshot %s\n' \
    "$work/window.png" >"$work/window.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --script "$work/window.txt" --data-dir "$work/d4" >"$work/out" 2>"$work/err"
check "a script runs in the window" test $? -eq 0
check "its shot is a 1280x720 PNG" png_1280x720 "$work/window.png"
# Full screen from the settings, on and off again: the window is back to its size, and the choice kept.
printf 'click-text OK\nclick-text Skip tour\nclick-text Settings\nwait 0.5\nclick-text Full screen: Off\nwait 0.2\nexpect-text MainMenu/ScreensCanvas/Setting/FullScreen/Label "Full screen: On"\nclick-text Full screen: On\nwait 0.2\nshot %s\n' \
    "$work/window-back.png" >"$work/fullscreen.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --script "$work/fullscreen.txt" --data-dir "$work/d5" >"$work/out" 2>"$work/err"
check "full screen toggles from the settings" test $? -eq 0
check "and back in a window the picture is whole" png_1280x720 "$work/window-back.png"
check "the window mode is kept" grep -q '"fullscreen": false' "$work/d5/settings.json"
SDL_VIDEODRIVER=no-such-driver "$bin" --script "$work/window.txt" --data-dir "$work/d4" >"$work/out" 2>"$work/err"
check "a script without a window exits 1" test $? -eq 1

summary
