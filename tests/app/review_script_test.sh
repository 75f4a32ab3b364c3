#!/usr/bin/env bash
# review.txt end to end: the twelve screens of the screen review, shot from a prepared save (chapter 1
# won to 1-4, the menu tours done, a level 71 hero strong enough to reach Tyrant in 1-5 by keys). Pass a
# third argument to keep the pictures in that folder for looking at them.
set -u
bin="$(realpath "$1")"
scripts="$(realpath "$2")"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
shots="${3:-$work/shots}"

save="$work/save"
fresh_store "$bin" "$save"
sqlite3 "$save/prefs.db" <<'SQL'
UPDATE prefs SET value = json_set(value, '$.name', 'Mira', '$.gold', 1000, '$.skip', 2, '$.level', 70,
    '$.atk', 3000, '$.hp', 60000, '$.def', 800) WHERE key = 'PlayerData';
UPDATE prefs SET value = json_set(value, '$.tutorials', json('[{"type":1,"status":1},{"type":5,"status":1},{"type":2,"status":1},{"type":3,"status":1},{"type":4,"status":1},{"type":6,"status":1}]'))
  WHERE key = 'TutorialData';
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('highScore', 2,
    '{"listHighScore":[{"levelName":"1-1","time":120,"numStar":3,"difficult":0},{"levelName":"1-2","time":120,"numStar":3,"difficult":0},{"levelName":"1-3","time":120,"numStar":3,"difficult":0},{"levelName":"1-4","time":120,"numStar":2,"difficult":0}]}');
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('theFirstGamePlay', 0, '1');
SQL
check "the save is prepared" test $? -eq 0

mkdir -p "$shots"
(cd "$shots" && "$bin" --headless --seed 7 --script "$scripts/review.txt" --data-dir "$save" \
    >"$work/out" 2>"$work/err")
check "the review script runs to its end" test $? -eq 0
check "and leaves nothing on stderr" test ! -s "$work/err"
check "the pilot won 1-5 after the pause" grep -qE '^autoplay: result=win ' "$work/out"
for picture in 01-menu 02-level-map 03-preplay 04-busy-level 05-pause 06-victory 07-defeat 08-inventory \
    09-upgrade 10-skill-tree 11-missions 12-settings; do
    check "shot review-$picture.png was taken" test -s "$shots/review-$picture.png"
done

summary
