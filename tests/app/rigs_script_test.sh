#!/usr/bin/env bash
# The figures' looks end to end: content whose first level opens with many kinds of foe and a boss at
# once, a save that has played the tutorial, pictures of the fight and of the hero's defeat.
set -u
bin="$1"
scripts="$2"
assets="$3"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

cp -r "$assets" "$work/assets"
python3 - "$work/assets/GameData/LevelData/1-1.json" <<'PY'
import json, sys
path = sys.argv[1]
level = json.load(open(path))
level["turn1"] = ["ORC", "1", "8", "MAGE", "1", "8", "WARLORD", "1", "8", "WYVERN", "1", "8",
                  "SHIELDMAN", "1", "8", "WOLF", "1", "8"]
json.dump(level, open(path, "w"))
PY
check "the content is prepared" test $? -eq 0
export TALVORIN_ASSETS="$work/assets"

save="$work/save"
named_store "$bin" "$save"

shots="${RIGS_SHOTS:-$work/shots}"
mkdir -p "$shots"
(cd "$shots" && "$bin" --headless --seed 7 --script "$scripts/rigs.txt" --data-dir "$save" >"$work/out" 2>"$work/err")
check "the rigs script runs to its end" test $? -eq 0
check "and leaves nothing on stderr" test ! -s "$work/err"
cat "$work/err"
for picture in rigs-foes rigs-attack rigs-attack-2 rigs-fight rigs-defeat rigs-result; do
    check "shot $picture.png was taken" test -s "$shots/$picture.png"
done

summary
