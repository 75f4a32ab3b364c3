#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts the installed copy.
set -u
build="$1"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

p="$work/prefix"
cmake --install "$build" --prefix "$p" >"$work/log" 2>&1
check "cmake --install succeeds" test $? -eq 0
check "the game is in bin/" test -x "$p/bin/talvorin"
check "the benchmarks are not installed" bash -c "! find '$p' -name 'talvorin_bench*' | grep -q ."
check "the content is in share/talvorin/" test -f "$p/share/talvorin/data/PlayerDefine.json"
check "the levels are installed" test -f "$p/share/talvorin/GameData/LevelData/2-20.json"
check "a desktop entry is installed" grep -q '^Exec=talvorin' "$p/share/applications/talvorin.desktop"
check "an icon is installed" test -s "$p/share/icons/hicolor/scalable/apps/talvorin.svg"

(cd "$work" && env -u TALVORIN_ASSETS "$p/bin/talvorin" --headless --frames 3 --data-dir "$work/data") \
    >"$work/out" 2>"$work/err"
check "the installed game starts" test $? -eq 0
check "and reads its installed content" grep -q 'level 1, gold 1000' "$work/out"
check "the front-end module is installed" bash -c "ls '$p'/lib*/talvorin/libtalvorin_frontend.so >/dev/null 2>&1"
check "the installed game links no SDL" bash -c "! ldd '$p/bin/talvorin' | grep -qi libSDL"
# A picture needs the front-end: the installed game must find and load its own module.
printf 'shot %s\n' "$work/shot.png" >"$work/shot.txt"
(cd "$work" && env -u TALVORIN_ASSETS -u TALVORIN_FRONTEND "$p/bin/talvorin" --headless --script "$work/shot.txt" \
    --data-dir "$work/data2") >"$work/out" 2>"$work/err"
check "the installed game loads its front-end for a shot" test $? -eq 0
check "and writes the picture" test -s "$work/shot.png"

summary
