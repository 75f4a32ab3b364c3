#!/usr/bin/env bash
# The crafting UI script end to end, from a save prepared through the store: a scroll, its materials and
# gold, as a player who found them would hold them.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
fresh_store "$bin" "$save"
sqlite3 "$save/prefs.db" <<'SQL'
UPDATE prefs SET value = json_set(value,
    '$.scrollItems', json('[{"code":"SHOE-TITAN-GREEN-SCROLL","key":"SHOE-TITAN-GREEN-SCROLL|1"}]'),
    '$.resourceItems', json('[{"code":"THAO-MOC","key":"THAO-MOC|1","number":14},{"code":"DA-THU","key":"DA-THU|2","number":10}]'))
  WHERE key = 'Inventory';
UPDATE prefs SET value = json_set(value, '$.name', 'Mira', '$.gold', 1500) WHERE key = 'PlayerData';
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('SCROLLITEM_ID', 0, 1), ('RESITEM_ID', 0, 2);
SQL
check "the save is prepared" test $? -eq 0

play_script "$bin" "$scripts/crafting.txt" "$save" "crafting"
check "and leaves nothing on stderr" test ! -s "$work/err"
for picture in crafting-pick crafting-orbs crafting-got crafting-done crafting-inventory; do
    check "shot $picture.png was taken" test -s "$work/shots/$picture.png"
done

"$bin" --data-dir "$save" --print-save >"$work/print"
inventory=$(grep $'^Inventory\t' "$work/print")
check "the crafted boots are stored at +0 with a fresh key" \
    grep -qF '{"code":"SHOE-TITAN-GREEN","key":"SHOE-TITAN-GREEN|7","level":0}' <<<"$inventory"
check "the scroll is gone" grep -qF '"scrollItems":[]' <<<"$inventory"
check "the used materials are gone, the rest kept" \
    grep -qF '"resourceItems":[{"code":"THAO-MOC","key":"THAO-MOC|1","number":4}]' <<<"$inventory"
check "the price was paid" grep -qE $'^PlayerData\t.*"gold":500,' "$work/print"
check "the craft counts for the missions" grep -qE $'^MissionData\t.*"code":"CRAFT"[^}]*"done":1' "$work/print"

summary
