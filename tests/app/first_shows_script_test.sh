#!/usr/bin/env bash
# first_shows.txt end to end on a fresh save: every screen whose content is made when it is first opened
# shows it then, and the same again on a second opening.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

play_script "$bin" "$scripts/first_shows.txt" "$work/save" "first shows"
check "it leaves nothing on stderr" test ! -s "$work/err"
for picture in first-achievements first-settings first-profile first-market first-shop-energy \
    first-shop-not-enough first-shop-offers first-events-growth first-events-vip first-events-tiers \
    first-inventory-materials; do
    check "shot $picture.png was taken" test -s "$work/shots/$picture.png"
done
check "a second opening looks as the first" cmp -s "$work/shots/first-achievements.png" \
    "$work/shots/first-achievements-again.png"
check "the menu is back at the end" grep -q $'^MainMenu/MenuCanvas/AchievementsButton\tButton' "$work/out"

summary
