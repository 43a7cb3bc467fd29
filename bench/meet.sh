#!/usr/bin/env bash
# Measures the program on this machine, each figure the median of several runs:
#   - time from launch to the splash window mapped (no window manager, so the program's
#     own window is what gets mapped);
#   - resident memory at the menu;
#   - CPU used at the menu over 30 s with the music playing, and with it switched off
#     (a click on the loudspeaker button).
# Usage: bench/meet.sh [runs]        (default 5 splash runs, 3 menu runs)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
MENU_RUNS=${MENU_RUNS:-3}
SECONDEN=${SECONDEN:-30}

nodig=(xvfb openbox xdotool x11-utils libxcb1-dev gcc bc)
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
gcc -O2 -o "$werk/EersteVenster" bench/EersteVenster.c -lxcb

mediaan() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ticks() { awk '{print $14+$15}' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)

# 1. Launch to splash, on a bare X server.
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
for _ in $(seq "$RUNS"); do
    uitvoer=$(DISPLAY=:77 "$werk/EersteVenster" ./build/zoruduzu)
    ms=$(sed -n 1p <<<"$uitvoer"); pid=$(sed -n 2p <<<"$uitvoer")
    echo "$ms" >>"$werk/splash"
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    sleep 0.5
done

# 2. At the menu, on a desktop with a window manager.
Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
DISPLAY=:78 openbox >/dev/null 2>&1 &
sleep 1
for _ in $(seq "$MENU_RUNS"); do
    DISPLAY=:78 ./build/zoruduzu >/dev/null 2>&1 </dev/null &
    pid=$!
    sleep 6
    awk '/VmRSS/ {print $2/1024}' "/proc/$pid/status" >>"$werk/rss"
    a=$(ticks "$pid"); sleep "$SECONDEN"; b=$(ticks "$pid")
    echo "scale=3; 100*($b-$a)/$HZ/$SECONDEN" | bc >>"$werk/cpu_aan"
    # The loudspeaker button stands at 1800,7560 twips, 630 twips square.
    venster=$(DISPLAY=:78 xdotool search --onlyvisible --name ZORUDUZU | head -1)
    eval "$(DISPLAY=:78 xwininfo -id "$venster" | awk '/Absolute upper-left X/ {print "X="$4} /Absolute upper-left Y/ {print "Y="$4}')"
    menubalk=0
    DISPLAY=:78 xdotool mousemove $((X + 141)) $((Y + menubalk + 525)) click 1
    sleep 2
    a=$(ticks "$pid"); sleep "$SECONDEN"; b=$(ticks "$pid")
    echo "scale=3; 100*($b-$a)/$HZ/$SECONDEN" | bc >>"$werk/cpu_uit"
    kill "$pid"; wait "$pid" 2>/dev/null || true
done

printf 'launch to splash mapped (ms), median of %s: %s   (all: %s)\n' "$RUNS" \
    "$(mediaan <"$werk/splash")" "$(tr '\n' ' ' <"$werk/splash")"
printf 'resident memory at the menu (MB), median of %s: %s\n' "$MENU_RUNS" "$(mediaan <"$werk/rss")"
printf 'CPU at the menu, music playing (%% of a core over %ss): %s\n' "$SECONDEN" "$(mediaan <"$werk/cpu_aan")"
printf 'CPU at the menu, music off (%% of a core over %ss): %s\n' "$SECONDEN" "$(mediaan <"$werk/cpu_uit")"
