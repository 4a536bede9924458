# Shared by the tests of the built programs. Each is run from the build folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$scratch"/*.log >&2 || true
    exit 1
}

# Retries a command for up to two minutes.
eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.2
    done
    fail "never true: $*"
}
