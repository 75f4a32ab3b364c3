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
