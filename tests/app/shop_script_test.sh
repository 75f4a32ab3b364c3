#!/usr/bin/env bash
# The shop end to end: shop.txt buys a ruby pack with its first-time bonus through the store dialog on a
# fresh save; the purchase is stored, paid once, and the pictures are taken.
set -u
bin="$1"
scripts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
png_1280x720() {
    test -f "$1" &&
        test "$(od -An -tx1 -N24 "$1" | tr -d ' \n')" = "89504e470d0a1a0a0000000d4948445200000500000002d0"
}

mkdir -p "$work/run"
(cd "$work/run" && "$bin" --headless --seed 7 --script "$scripts/shop.txt" --data-dir "$work/save" \
    >"$work/out" 2>"$work/err")
check "the shop script runs to its end" test $? -eq 0
check "and leaves nothing on stderr" test ! -s "$work/err"
for picture in shop-packages shop-ruby shop-store-dialog shop-bought shop-restore; do
    check "shot $picture.png is a 1280x720 PNG" png_1280x720 "$work/run/$picture.png"
done
"$bin" --data-dir "$work/save" --print-save >"$work/save.txt"
check "the ruby with the bonus was saved" grep -q '"ruby":730,' "$work/save.txt"
check "the pack's first-time marker was saved" grep -qx $'boughtRUBY-PACK-3\tint\t1' "$work/save.txt"
check "the sale is recorded as paid" grep -q '"transactionId":"sim-1".*"granted":1' "$work/save.txt"
# A second start pays nothing more.
"$bin" --headless --frames 5 --data-dir "$work/save" >/dev/null 2>&1
"$bin" --data-dir "$work/save" --print-save >"$work/save2.txt"
check "a later start pays nothing again" grep -q '"ruby":730,' "$work/save2.txt"

summary
