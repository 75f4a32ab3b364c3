#!/usr/bin/env bash
# The game's own cloud backup against talvorin-server: a save is stored on the server, and what the server
# holds is what a load brings back into the game.
set -u
game="$1"
server="$2"
scripts="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../app/checks.sh"

# The server on a free loopback port; its first line names the port.
exec 3< <(exec "$server" --listen 127.0.0.1:0 --db "$work/backups.db" 2>"$work/server-err")
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
read -r line <&3
url="http://${line#listening on }"
check "the server names its port" test "${line#listening on 127.0.0.1:}" != "$line"

(cd "$work" && "$game" --headless --seed 7 --script "$scripts/cloud_save.txt" --data-dir "$work/save" \
    --server "$url" >"$work/out1" 2>"$work/err1")
check "the save to the cloud succeeds" test $? -eq 0
check "the server stored the player record" \
    test "$(sqlite3 "$work/backups.db" "SELECT json_extract(data, '$.gold') FROM backups")" = 1000

# What the server holds changes (as if saved from another device), then the game loads it.
sqlite3 "$work/backups.db" "UPDATE backups SET data = json_set(data, '$.gold', 5000)"
(cd "$work" && "$game" --headless --seed 7 --script "$scripts/cloud_load.txt" --data-dir "$work/save" \
    --server "$url" >"$work/out2" 2>"$work/err2")
check "the load from the cloud succeeds" test $? -eq 0
"$game" --data-dir "$work/save" --print-save >"$work/saved"
check "the loaded record is the game's own now" grep -q '"gold":5000,' "$work/saved"
token=$(grep -ho '[0-9a-f]\{64\}' "$work/save/cloud-account.json" | head -n 1)
check "the game holds a token" test -n "$token"
check "the server's log never shows it" bash -c "! grep -q '$token' '$work/server-err'"
check "the server stores only its hash" \
    bash -c "! sqlite3 '$work/backups.db' .dump | grep -q '$token'"

summary
