#!/usr/bin/env bash
# Runs every benchmark program built into the given build folder.
set -euo pipefail
dir=${1:-build/bench}
# A real X server (Xvfb) when there is one and no platform was asked for, so that start-up
# includes talking to a display; the offscreen platform otherwise.
runner=()
if [ -z "${QT_QPA_PLATFORM:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    runner=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb)
else
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
status=0
for exe in "$dir"/bench/bench_*; do
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    "${runner[@]}" "$exe" || status=1
done
exit $status
