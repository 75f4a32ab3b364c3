#!/usr/bin/env bash
# honest.txt end to end, from a save with 1-1 won, the menu tours done and two skip tickets given
# through the store: 1-1 won again by the pilot offers Next and Retry and the wallet grows by exactly its
# figures; a skip's result closes by Home and by Escape, the win offers Next and Retry, and the top bar's
# gold grows by exactly the figures the result shows.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
fresh_store "$bin" "$save"
sqlite3 "$save/prefs.db" <<'SQL'
UPDATE prefs SET value = json_set(value, '$.name', 'Mira', '$.gold', 1000, '$.skip', 2) WHERE key = 'PlayerData';
UPDATE prefs SET value = json_set(value, '$.tutorials', json('[{"type":1,"status":1},{"type":5,"status":1},{"type":2,"status":1},{"type":3,"status":1},{"type":4,"status":1},{"type":6,"status":1}]'))
  WHERE key = 'TutorialData';
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('highScore', 2,
    '{"listHighScore":[{"levelName":"1-1","time":120,"numStar":3,"difficult":0}]}');
SQL
check "the save is prepared" test $? -eq 0

play_script "$bin" "$scripts/honest.txt" "$save" "honest screens"
check "and leaves nothing on stderr" test ! -s "$work/err"
check "the pilot won 1-1 on the way" grep -qE '^autoplay: result=win ' "$work/out"
for picture in honest-menu honest-win-result honest-preplay honest-skip-result honest-back-home; do
    check "shot $picture.png was taken" test -s "$work/shots/$picture.png"
done
"$bin" --data-dir "$save" --print-save >"$work/print"
check "both skip tickets were used" grep -qE $'^PlayerData\t.*"skip":0[,}]' "$work/print"

summary
