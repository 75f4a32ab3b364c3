#!/usr/bin/env bash
# The treasure and market script end to end: a fresh save given rubies through the store, the script run
# headless, its pictures, and what it bought still in the save afterwards.
set -u
bin="$1"
scripts="$2"
source "$scripts/../checks.sh"

fresh_store "$bin" "$work/save"
sqlite3 "$work/save/prefs.db" "update prefs set value = json_set(value, '\$.ruby', 1000) where key = 'PlayerData'"
check "the store gave 1000 rubies" bash -c "'$bin' --data-dir '$work/save' --print-save | grep -q '\"ruby\":1000'"

mkdir -p "$work/run"
(cd "$work/run" && "$bin" --headless --seed 7 --script "$scripts/treasure.txt" --data-dir "$work/save" \
    >"$work/out" 2>"$work/err")
check "the treasure script runs to its end" test $? -eq 0
check "it leaves nothing on stderr" test ! -s "$work/err"
for picture in treasure treasure-open treasure-inventory market market-sold; do
    check "shot $picture.png was taken" test -s "$work/run/$picture.png"
done
"$bin" --data-dir "$work/save" --print-save >"$work/saved"
check "the chest and the offer were paid for" grep -q '"ruby":920' "$work/saved"
check "the bought offer stays sold" grep -qE '^BlackMarketData.*"status":\[1,0,0,0,0,0,0,0,0,0\]' "$work/saved"
check "the market's hour is stored" grep -qE '^BLACKMARTKET	string	[0-9]{2}/[0-9]{2}/[0-9]{4} ' "$work/saved"
check "the silver countdown is stored" grep -q '^COUNTDOWN-KEY1	' "$work/saved"
summary
