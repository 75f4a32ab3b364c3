# Shared by the shell tests: a temporary folder $work removed at exit, check NAME COMMAND... counting
# passes and failures, and summary, the closing line ctest reads ("N passed, N failed").
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { # name, condition (exit status of the rest)
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
summary() {
    echo "$passed passed, $failed failed"
    test "$failed" -eq 0
}
fresh_store() { # game, data folder: a first start's save, ready for the sqlite3 shell to prepare
    check "the sqlite3 shell is installed (scripts/setup)" command -v sqlite3 >/dev/null
    "$1" --headless --frames 1 --data-dir "$2" >/dev/null 2>&1
    check "a first start makes the store" test -f "$2/prefs.db"
}
play_script() { # game, script file, data folder, what it shows: run from $work/shots, output in $work/out and err
    mkdir -p "$work/shots"
    (cd "$work/shots" && SDL_VIDEODRIVER=dummy "$1" --headless --seed 7 --script "$2" --data-dir "$3" \
        >"$work/out" 2>"$work/err")
    check "the $4 script runs to its end" test $? -eq 0
}
named_store() { # game, data folder: a first start's save whose player is named Mira and has played the tutorial
    fresh_store "$1" "$2"
    sqlite3 "$2/prefs.db" <<'SQL'
UPDATE prefs SET value = json_set(value, '$.name', 'Mira') WHERE key = 'PlayerData';
INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('theFirstGamePlay', 0, 1);
SQL
    check "the save is prepared" test $? -eq 0
}
