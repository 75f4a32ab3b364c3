#!/usr/bin/env bash
# The fight's looks end to end: a save that has played the tutorial, the first level entered through the
# level map, pictures of the way-on sign and of a busy fight.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

save="$work/save"
named_store "$bin" "$save"

play_script "$bin" "$scripts/combat.txt" "$save" "combat"
check "and leaves nothing on stderr" test ! -s "$work/err"
for picture in combat-go combat-hit combat-busy combat-later; do
    check "shot $picture.png was taken" test -s "$work/shots/$picture.png"
done

summary
