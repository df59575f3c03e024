#!/usr/bin/env bash
# Takes a picture of every window of the real program, as a user opens them: under a virtual
# X display with a window manager, it clicks the splash away and presses the menu shortcuts of
# the main window, then saves each window with its frame as OUTDIR/<window>.png.
#
#   scripts/screenshots.sh PROGRAM OUTDIR [WINDOW...]
#
# WINDOW is any of main, rosters (trainer-1.png and trainer-2.png), accuracy, critical-hit and
# randomizer; all of them when none is given. Needs xvfb-run, xdotool, ImageMagick's import
# and openbox (scripts/install-deps.sh screenshots installs them).
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM OUTDIR [main|rosters|accuracy|critical-hit|randomizer ...]" >&2
    exit 2
fi

if [ -z "${DK_SCREENSHOTS_DISPLAY_READY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
        env DK_SCREENSHOTS_DISPLAY_READY=1 bash "$0" "$@"
fi

program=$(realpath "$1")
outdir=$2
shift 2
windows=("$@")
if [ ${#windows[@]} -eq 0 ]; then
    windows=(main rosters accuracy critical-hit randomizer)
fi
mkdir -p "$outdir"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager owns the screen once it has set its supporting-window property.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

LANG=C.UTF-8 "$program" >/dev/null 2>&1 &
program_pid=$!
pids+=("$program_pid")

visible_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort || true
}

# Waits until the program shows a window that is not among the ones given, and prints it.
wait_for_new_windows() {
    local before=$1 count=$2 now new
    for _ in $(seq 100); do
        now=$(visible_windows)
        new=$(comm -13 <(echo "$before") <(echo "$now") | sed '/^$/d')
        if [ "$(echo "$new" | sed '/^$/d' | wc -l)" -ge "$count" ]; then
            echo "$new"
            return 0
        fi
        sleep 0.1
    done
    echo "the program showed no new window" >&2
    return 1
}

# Saves a window with the frame the window manager drew around it.
capture() {
    local window=$1 file=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowraise "$window"
    # Let the window repaint after coming to the front.
    sleep 0.5
    import -window "$window" -frame "$file"
    echo "saved $file ($(xdotool getwindowname "$window"))"
}

slug() {
    tr '[:upper:] ' '[:lower:]-' <<<"$1"
}

splash=$(wait_for_new_windows "" 1 | head -n 1)
before=$(visible_windows)
xdotool mousemove --window "$splash" 50 50 click 1
main=$(wait_for_new_windows "$before" 1 | head -n 1)
sleep 0.5

# Opens the windows of one menu shortcut from the main window and saves each of them.
open_and_capture() {
    local keys=$1 count=$2 name=$3 before window
    before=$(visible_windows)
    xdotool windowactivate --sync "$main"
    xdotool key "$keys"
    for window in $(wait_for_new_windows "$before" "$count"); do
        if [ -n "$name" ]; then
            capture "$window" "$outdir/$name.png"
        else
            capture "$window" "$outdir/$(slug "$(xdotool getwindowname "$window")").png"
        fi
    done
}

for window in "${windows[@]}"; do
    case "$window" in
    main) capture "$main" "$outdir/main.png" ;;
    rosters) open_and_capture ctrl+t 2 "" ;;
    accuracy) open_and_capture ctrl+a 1 accuracy ;;
    critical-hit) open_and_capture ctrl+h 1 critical-hit ;;
    randomizer) open_and_capture ctrl+r 1 randomizer ;;
    *)
        echo "unknown window: $window" >&2
        exit 2
        ;;
    esac
done
