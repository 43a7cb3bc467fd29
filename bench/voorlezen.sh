#!/usr/bin/env bash
# The figures of "voorlezen":
#   1. From a question handed to the read-aloud to the first buffer of its voice leaving the
#      program's mixer (build/voorleesmeter, SDL's disk driver at a sound card's pace): the
#      first question of a run, which loads espeak-ng, and the median of the others.
#   2. The start-up with the switch on against off, median of RUNS starts each, taking turns,
#      on a bare X server: launch -> first window mapped; -> a window first shows a picture;
#      -> the start tune's first sample on SDL's disk driver (bench/Opstartmeter.c).
# Usage: bench/voorlezen.sh [runs]      (default 7; VRAGEN=40 questions for 1.)
# Environment: SCHERMNR the X display number to use (default 54), SCHERM its size.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
RUNS=${1:-7}
VRAGEN=${VRAGEN:-40}
SCHERMNR=${SCHERMNR:-54}
SCHERM=${SCHERM:-1920x1080}

cmake --build build -j2 --target zoruduzu voorleesmeter >/dev/null
werk=$(mktemp -d)
xvfb=
programma=
opruimen() {
    [ -n "$programma" ] && kill -9 -- "-$programma" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$werk"
}
trap opruimen EXIT
gcc -O2 -o "$werk/Opstartmeter" bench/Opstartmeter.c -lxcb -lxcb-damage

echo "1. Vraag getoond -> eerste klank van de stem"
build/voorleesmeter "$VRAGEN"

echo
echo "2. Opstart met voorlezen uit en aan (mediaan van $RUNS, ms)"
Xvfb ":$SCHERMNR" -screen 0 "${SCHERM}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
for stand in uit aan; do
    mkdir -p "$werk/$stand/config/zoruduzu"
    waarde=false
    [ "$stand" = aan ] && waarde=true
    printf '[General]\nvoorlezen=%s\n' "$waarde" >"$werk/$stand/config/zoruduzu/kind.ini"
done
for ronde in $(seq 0 "$RUNS"); do
    for stand in uit aan; do
        rm -f "$werk/geluid.raw"
        read -r kaart beeld klank programma <<<"$(env HOME="$werk/$stand" \
            XDG_CONFIG_HOME="$werk/$stand/config" XDG_DATA_HOME="$werk/$stand/data" \
            DISPLAY=":$SCHERMNR" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$werk/geluid.raw" \
            "$werk/Opstartmeter" -g "$werk/geluid.raw" -t 5000 build/zoruduzu | tr '\n' ' ')"
        kill -9 -- "-$programma" 2>/dev/null || true
        programma=
        sleep 0.5
        # Round 0 only warms the disk cache.
        [ "$ronde" -eq 0 ] && continue
        echo "$kaart" >>"$werk/$stand.gemapt"
        echo "$beeld" >>"$werk/$stand.beeld"
        echo "$klank" >>"$werk/$stand.klank"
    done
done
mediaan() { sort -n "$1" | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
printf '%-26s %8s %8s\n' "" uit aan
for soort in gemapt:"eerste venster" beeld:"eerste beeld" klank:"eerste klank (deuntje)"; do
    printf '%-26s %8s %8s\n' "${soort#*:}" "$(mediaan "$werk/uit.${soort%%:*}")" \
        "$(mediaan "$werk/aan.${soort%%:*}")"
done
