#!/usr/bin/env bash
# Start-up of the desktop program to the shown main window with the sample league, in
# microseconds: the median of N runs on the offscreen platform.
set -euo pipefail
programm=${1:-build/zemo}
laeufe=${2:-20}
zeiten=()
for _ in $(seq "$laeufe"); do
    zeiten+=("$(QT_QPA_PLATFORM=offscreen ZEMO_STARTMESSUNG=1 "$programm/zemo" "$programm/Files/Test.Lga" 2>/dev/null)")
done
printf '%s\n' "${zeiten[@]}" | sort -n | awk '{a[NR]=$1} END {printf "Start bis Hauptfenster: Median %.1f ms (min %.1f, max %.1f, %d Läufe)\n", a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000, NR}'
