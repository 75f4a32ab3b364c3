#!/usr/bin/env bash
# The world's pictures end to end: a save that has played the tutorial, the first level entered through
# the level map, a fight, a landing and the power-up pictured.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
named_store "$bin" "$save"

play_script "$bin" "$scripts/render.txt" "$save" "render"
check "and leaves nothing on stderr" test ! -s "$work/err"
for picture in render-fight render-land render-power; do
    check "shot $picture.png was taken" test -s "$work/shots/$picture.png"
done
differ() { ! cmp -s "$1" "$2"; }
check "the fight and the landing are different pictures" differ "$work/shots/render-fight.png" \
    "$work/shots/render-land.png"

summary
