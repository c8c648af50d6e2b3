#!/usr/bin/env bash
# mit_x.sh PROGRAMM [ARGUMENTE...]: runs PROGRAMM on its own X server with a window manager,
# as on a user's desktop: Xvfb on a free display, openbox on it, then the program with
# DISPLAY set and Qt on xcb. Both servers end with the program, also when it fails or is
# stopped. The program's exit code is the script's.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "Aufruf: mit_x.sh PROGRAMM [ARGUMENTE...]" >&2
    exit 2
fi
for noetig in Xvfb openbox xprop; do
    if ! command -v "$noetig" >/dev/null; then
        echo "$noetig fehlt (scripts/install-deps.sh installiert es)." >&2
        exit 2
    fi
done

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/zemo-x.XXXXXX")
xvfb_pid=""
wm_pid=""
aufraeumen() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$arbeit/display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb startet nicht:" >&2
        cat "$arbeit/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
if [ ! -s "$arbeit/display" ]; then
    echo "Xvfb meldet kein Display." >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$arbeit/display")"

# openbox answers once it has set its check window on the root window.
HOME="$arbeit" openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "openbox startet nicht:" >&2
        cat "$arbeit/openbox.log" >&2
        exit 1
    fi
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "openbox antwortet nicht." >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
# Xvfb in a container often has no shared memory for the X client; root has no session bus.
export QT_X11_NO_MITSHM=1
export XDG_RUNTIME_DIR="$arbeit"
export NO_AT_BRIDGE=1
set +e
"$@"
ergebnis=$?
set -e
exit "$ergebnis"
