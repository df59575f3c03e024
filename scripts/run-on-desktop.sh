#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X display (Xvfb) with a stock openbox window
# manager, as a user's session would have. Exits 77 (skipped) when either, or xprop, is not
# installed, and 1 when the window manager does not come up.
# Usage: run-on-desktop.sh COMMAND [ARG ...]
set -u

# xprop tells when the window manager is up.
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run-on-desktop: $tool is not installed; skipped" >&2
        exit 77
    fi
done

# How long the server and the window manager may take to come up. On a loaded machine whose
# file cache has just been dropped, loading openbox alone has taken over 10 seconds; one that
# exits says so at once.
startLimit=60

# Xvfb picks a display number nobody uses and writes it to the file given.
numberfile=$(mktemp)
wmlog=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
openbox_pid=""
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -f "$numberfile" "$wmlog"
}
trap cleanup EXIT

display=""
deadline=$((SECONDS + startLimit))
while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfb" 2>/dev/null; do
    display=$(tr -dc '0-9' <"$numberfile")
    [ -n "$display" ] && break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "run-on-desktop: Xvfb did not start within $startLimit seconds" >&2
    exit 1
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# A fresh configuration, so the session is stock openbox whatever the machine has.
config=$(mktemp -d)
export XDG_CONFIG_HOME="$config"
openbox --sm-disable >"$wmlog" 2>&1 &
openbox_pid=$!
# The window manager is up once it has claimed the root window's supporting-WM property; a
# desktop without one would fail every check in ways that hide the cause.
managed=""
deadline=$((SECONDS + startLimit))
while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$openbox_pid" 2>/dev/null; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        managed=yes
        break
    fi
    sleep 0.05
done
if [ -z "$managed" ]; then
    if kill -0 "$openbox_pid" 2>/dev/null; then
        echo "run-on-desktop: openbox did not take over the display within $startLimit seconds" >&2
    else
        echo "run-on-desktop: openbox exited before it took over the display:" >&2
        cat "$wmlog" >&2
    fi
    rm -rf "$config"
    exit 1
fi

"$@"
status=$?
rm -rf "$config"
exit $status
