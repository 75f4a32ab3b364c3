#!/usr/bin/env bash
# The art script end to end, from a save holding every material and a few scrolls: the inventory,
# treasure, missions, achievements, skills, the guide, and the result's stars are pictured.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
fresh_store "$bin" "$save"
materials=""
n=0
for code in VAI-THO THAO-MOC DA-THU LONG-VU GO-TRON DA-VU-TRU CAT DA-TINH-ANH MAI-RUA DRAGON-ENERGY \
            LINHHON-RONG RANGNANH-KHIDOT; do
    n=$((n + 1))
    materials+="${materials:+,}{\"code\":\"$code\",\"key\":\"$code|$n\",\"number\":$n}"
done
sqlite3 "$save/prefs.db" <<SQL
UPDATE prefs SET value = json_set(value,
    '\$.scrollItems', json('[{"code":"SHOE-TITAN-GREEN-SCROLL","key":"SHOE-TITAN-GREEN-SCROLL|1"},
                             {"code":"RING-TITAN-BLUE-SCROLL","key":"RING-TITAN-BLUE-SCROLL|2"},
                             {"code":"ARMOR-TITAN-RED-SCROLL","key":"ARMOR-TITAN-RED-SCROLL|3"}]'),
    '\$.resourceItems', json('[$materials]'))
  WHERE key = 'Inventory';
UPDATE prefs SET value = json_set(value, '\$.name', 'Mira') WHERE key = 'PlayerData';
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('SCROLLITEM_ID', 0, 3), ('RESITEM_ID', 0, $n);
SQL
check "the save is prepared" test $? -eq 0

play_script "$bin" "$scripts/art.txt" "$save" "art"
check "and leaves nothing on stderr (no art file failed to read)" test ! -s "$work/err"
for picture in equipment materials consumables treasure missions achievements skills guide result; do
    check "shot art-$picture.png was taken" test -s "$work/shots/art-$picture.png"
done
cat "$work/err"
summary
