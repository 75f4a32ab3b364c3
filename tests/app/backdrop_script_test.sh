#!/usr/bin/env bash
# The backdrop script end to end, from a save that has finished chapter 1: the menu, both chapters' maps
# and a level of each are pictured, every picture reads, and the two chapters look different.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
fresh_store "$bin" "$save"
scores='{"levelName":"1-1","time":90,"numStar":3,"difficult":0}'
for i in $(seq 2 20); do scores+=",{\"levelName\":\"1-$i\",\"time\":90,\"numStar\":3,\"difficult\":0}"; done
scores+=',{"levelName":"2-1","time":0,"numStar":0,"difficult":0}'
sqlite3 "$save/prefs.db" <<SQL
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('highScore', 2, '{"listHighScore":[$scores]}');
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('theFirstGamePlay', 0, 1);
UPDATE prefs SET value = json_set(value, '\$.name', 'Mira') WHERE key = 'PlayerData';
SQL
check "the save is prepared" test $? -eq 0

play_script "$bin" "$scripts/backdrop.txt" "$save" "backdrop"
check "and leaves nothing on stderr (every picture read)" test ! -s "$work/err"
for picture in menu map-1 map-2 level-1 level-2 pause; do
    check "shot backdrop-$picture.png was taken" test -s "$work/shots/backdrop-$picture.png"
done
check "the two chapters' levels look different" \
    bash -c "! cmp -s '$work/shots/backdrop-level-1.png' '$work/shots/backdrop-level-2.png'"
cat "$work/err"
summary
