#!/usr/bin/env bash
# Measures the CPU that the moving pieces of the click games cost, on a desktop with a
# window manager, each figure the median of several runs:
#   - game 2: one whole balloon flight, from "Starten" until the balloons have flown away
#     (94 steps of 300 ms, 28.2 s), nothing clicked;
#   - game 4: one whole wave of the hats, from "Starten" until hat 3 is back at rest
#     (37 steps of 200 ms, 7.4 s), nothing clicked;
#   - for comparison, the same game screen just as long before "Starten" (eyes and title).
# The music plays as the program plays it. Figures are % of one core.
# Usage: bench/klikspellen.sh [runs]       (default 3; SCHERM=:79 chooses the X display)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-3}
SCHERM=${SCHERM:-:79}

nodig=(xvfb openbox xdotool x11-utils bc)
ontbreekt=()
for p in "${nodig[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
    sudo_=(); [ "$(id -u)" -ne 0 ] && sudo_=(sudo)
    "${sudo_[@]}" apt-get install -y --no-install-recommends "${ontbreekt[@]}"
fi
[ -x build/zoruduzu ] || ./setup.sh build
werk=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$werk"' EXIT

mediaan() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ticks() { awk '{print $14+$15}' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)
procent() { echo "scale=2; 100*($2-$1)/$HZ/$3" | bc; }

Xvfb "$SCHERM" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
DISPLAY=$SCHERM openbox >/dev/null 2>&1 &
sleep 1

# meet <game> <tile x> <tile y> <seconds>: opens the game from the menu by its tile (in
# pixels from the menu's top left), measures the screen at rest, then from "Starten" on.
meet() {
    local spel=$1 tegelX=$2 tegelY=$3 duur=$4
    DISPLAY=$SCHERM ./build/zoruduzu >/dev/null 2>&1 </dev/null &
    local pid=$!
    sleep 6 # the splash, then the menu
    local venster X Y
    venster=$(DISPLAY=$SCHERM xdotool search --onlyvisible --name ZORUDUZU | head -1)
    eval "$(DISPLAY=$SCHERM xwininfo -id "$venster" | awk '/Absolute upper-left X/ {print "X="$4} /Absolute upper-left Y/ {print "Y="$4}')"
    DISPLAY=$SCHERM xdotool mousemove $((X + tegelX)) $((Y + tegelY)) click 1
    # Out of the way of the eyes, which follow the pointer.
    DISPLAY=$SCHERM xdotool mousemove 1900 1060
    sleep 3
    local a b
    a=$(ticks "$pid"); sleep "$duur"; b=$(ticks "$pid")
    procent "$a" "$b" "$duur" >>"$werk/rust$spel"
    # "Starten" has the focus of the new game screen: the space bar presses it.
    DISPLAY=$SCHERM xdotool key space
    a=$(ticks "$pid"); sleep "$duur"; b=$(ticks "$pid")
    procent "$a" "$b" "$duur" >>"$werk/spel$spel"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sleep 1
}

# The tiles of game 2 (2880,1200) and game 4 (480,5040), 1380 twips wide, 1515 high.
for _ in $(seq "$RUNS"); do
    meet 2 238 130 28.2
    meet 4 78 386 7.4
done

printf 'game 2 screen at rest (%% of a core over 28.2 s): %s\n' "$(mediaan <"$werk/rust2")"
printf 'game 2, one balloon flight (%% of a core over 28.2 s): %s   (all: %s)\n' \
    "$(mediaan <"$werk/spel2")" "$(tr '\n' ' ' <"$werk/spel2")"
printf 'game 4 screen at rest (%% of a core over 7.4 s): %s\n' "$(mediaan <"$werk/rust4")"
printf 'game 4, one wave of the hats (%% of a core over 7.4 s): %s   (all: %s)\n' \
    "$(mediaan <"$werk/spel4")" "$(tr '\n' ' ' <"$werk/spel4")"
