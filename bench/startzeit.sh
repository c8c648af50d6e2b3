#!/usr/bin/env bash
# Start-up of the desktop program with the sample league until its main window is on the
# screen, as a user sees it: on an X server with a window manager (tests/desktop/mit_x.sh).
# N runs; the median, fastest and slowest time (program's own clock from main to the exposed
# main window) and the largest peak memory (/usr/bin/time). The load message is not waited
# for: ZEMO_STARTMESSUNG answers every box unseen.
set -euo pipefail
programm=${1:-build/zemo}
laeufe=${2:-20}
wurzel=$(cd "$(dirname "$0")/.." && pwd)

messen() {
    local zeiten=() speicher=() ausgabe
    for _ in $(seq "$laeufe"); do
        ausgabe=$(ZEMO_STARTMESSUNG=1 /usr/bin/time -f 'SPEICHER %M' \
            "$programm/zemo" "$programm/Files/Test.Lga" 2>&1 >/dev/stdout | grep -E '^[0-9]+$|^SPEICHER')
        zeiten+=("$(grep -E '^[0-9]+$' <<<"$ausgabe")")
        speicher+=("$(awk '/^SPEICHER/ {print $2}' <<<"$ausgabe")")
    done
    printf '%s\n' "${zeiten[@]}" | sort -n | awk '{a[NR]=$1} END {printf "Start bis Hauptfenster: Median %.1f ms (min %.1f, max %.1f, %d Läufe)\n", a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000, NR}'
    printf '%s\n' "${speicher[@]}" | sort -n | tail -n1 | awk '{printf "Spitzenspeicher: %.1f MB\n", $1/1024}'
}

if [ -n "${ZEMO_IM_X:-}" ]; then
    messen
else
    ZEMO_IM_X=1 exec "$wurzel/tests/desktop/mit_x.sh" "$0" "$@"
fi
