#!/usr/bin/env bash
# Runs every benchmark program built into the given build folder.
set -euo pipefail
dir=${1:-build/bench}
status=0
for exe in "$dir"/bench/bench_*; do
    [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$exe" || status=1
done
exit $status
