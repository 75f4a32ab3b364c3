#!/usr/bin/env bash
# The gifts' UI script end to end on a fresh save: it runs, collects day 1 and a video gift, the events
# badge goes out, and the save keeps both gifts.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

mkdir -p "$work/run"
(cd "$work/run" && "$bin" --headless --seed 7 --script "$scripts/gifts.txt" --data-dir "$work/save" \
    >"$work/out" 2>"$work/err")
check "the gifts script runs to its end" test $? -eq 0
check "it leaves nothing on stderr" test ! -s "$work/err"
check "the events screen is listed at the end" grep -q $'^MainMenu/MenuCanvas/EventsButton\tButton' "$work/out"
check "the events badge is out" bash -c "! grep -q '^MainMenu/MenuCanvas/EventsButton/Badge/RedNote' '$work/out'"
for picture in gifts-daily gifts-video gifts-vip; do
    check "shot $picture.png was taken" test -s "$work/run/$picture.png"
done
"$bin" --data-dir "$work/save" --print-save >"$work/save.txt"
check "day 1 is stored collected" grep -q '"dailyGift":\[1,-1,' "$work/save.txt"
check "the day is stored" grep -qE $'^DAILYGIFT\tstring\t[0-9]{2}/[0-9]{2}/[0-9]{4}$' "$work/save.txt"
check "video gift 1 is stored collected, 2 open" grep -q '"status":\[1,0,-1,' "$work/save.txt"

summary
