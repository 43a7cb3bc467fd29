#!/usr/bin/env bash
# Measures ZORUDUZU beside the two desktop drill programs a school would otherwise install,
# TuxMath (SDL) and KBruch (Qt Widgets), in one run, and prints each figure with the ratio
# ZORUDUZU / peer (below 1: ZORUDUZU needs less). The programs take turns within each round,
# so that whatever else the machine is doing weighs on all three alike.
#   1. On a bare X server (no window manager, so each program's own windows are mapped
#      straight onto the root), median of RUNS starts:
#      launch -> first window mapped; launch -> a window first shows a picture;
#      launch -> first non-silent sample on SDL's disk audio driver (the start tune).
#   2. On a desktop with a window manager, median of MENU_RUNS starts, at the menu (6 s after
#      launch): resident memory; CPU over SECONDEN s with the music playing and with it off
#      (ZORUDUZU: a click on the loudspeaker button; TuxMath: started with --nosound;
#      KBruch plays no music).
#   3. ZORUDUZU's own start-up, step by step (build/opstartstappen), median of RUNS.
# The peers run as they come from Debian, each with a fresh home folder.
# Usage: bench/meet.sh [runs]     (default 5; MENU_RUNS=3 SECONDEN=20 by default)
# Environment: KAAL and BUREAU are the X display numbers to use (default 77 and 78); SCHERM the
# screen size (default 1920x1080, the most common laptop and classroom screen).
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
RUNS=${1:-5}
MENU_RUNS=${MENU_RUNS:-3}
SECONDEN=${SECONDEN:-20}
KAAL=${KAAL:-77}
BUREAU=${BUREAU:-78}
SCHERM=${SCHERM:-1920x1080}

nodig=(xvfb openbox xdotool x11-utils libxcb1-dev libxcb-damage0-dev gcc bc tuxmath kbruch)
ontbreekt=()
for p in "${nodig[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
    sudo_=()
    [ "$(id -u)" -ne 0 ] && sudo_=(sudo)
    "${sudo_[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y --no-install-recommends \
        "${ontbreekt[@]}"
fi
if [ ! -x build/zoruduzu ] || [ ! -x build/opstartstappen ]; then
    [ -d build ] || ./setup.sh build
    cmake --build build -j"$(nproc)" --target zoruduzu opstartstappen
fi

werk=$(mktemp -d)
gestart=()
opruimen() {
    for pid in "${gestart[@]}"; do kill -9 -- "-$pid" 2>/dev/null || true; done
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$werk"
}
trap opruimen EXIT
gcc -O2 -o "$werk/Opstartmeter" bench/Opstartmeter.c -lxcb -lxcb-damage
mkdir -p "$werk/thuis"

NAMEN=(ZORUDUZU TuxMath KBruch)
opdracht() {
    case "$1" in
    ZORUDUZU) echo "$PWD/build/zoruduzu" ;;
    TuxMath) echo /usr/games/tuxmath ;;
    KBruch) echo /usr/bin/kbruch ;;
    esac
}
# The programs leave their settings in the fresh home folder; SDL 1.2's disk driver would
# wait 150 ms per buffer whatever its length, so it is given a short wait like SDL 2's.
omgeving() {
    echo "HOME=$werk/thuis XDG_CONFIG_HOME=$werk/thuis/.config XDG_DATA_HOME=$werk/thuis/.local"
    [ "$1" = TuxMath ] && echo "SDL_DISKAUDIODELAY=20"
    return 0
}

mediaan() {
    awk '$1 >= 0' | sort -n |
        awk '{a[NR]=$1} END {if (NR == 0) print "-"; else print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'
}
ticks() { awk '{print $14+$15}' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)
cpu_over() { # pid seconds -> % of one core
    local a b
    a=$(ticks "$1")
    sleep "$2"
    b=$(ticks "$1")
    echo "scale=3; 100*($b-$a)/$HZ/$2" | bc
}
stop() {
    kill -9 -- "-$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# 1. Launch to first window, first picture and start tune, on a bare X server.
Xvfb ":$KAAL" -screen 0 "${SCHERM}x24" -nolisten tcp >/dev/null 2>&1 &
sleep 1
start_kaal() { # name -> "map paint audible pid"
    local naam=$1 geluid=()
    [ "$naam" != KBruch ] && geluid=(-g "$werk/geluid.raw")
    env $(omgeving "$naam") DISPLAY=":$KAAL" SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$werk/geluid.raw" \
        "$werk/Opstartmeter" "${geluid[@]}" -t 5000 "$(opdracht "$naam")" | tr '\n' ' '
}
for ronde in $(seq 0 "$RUNS"); do
    for naam in "${NAMEN[@]}"; do
        read -r kaart beeld klank pid <<<"$(start_kaal "$naam")"
        gestart+=("$pid")
        stop "$pid"
        sleep 0.5
        # Round 0 only warms the disk cache and the home folder.
        [ "$ronde" -eq 0 ] && continue
        echo "$kaart" >>"$werk/$naam.gemapt"
        echo "$beeld" >>"$werk/$naam.beeld"
        echo "$klank" >>"$werk/$naam.klank"
    done
done

# 2. At the menu, on a desktop with a window manager.
Xvfb ":$BUREAU" -screen 0 "${SCHERM}x24" -nolisten tcp >/dev/null 2>&1 &
sleep 1
DISPLAY=":$BUREAU" openbox >/dev/null 2>&1 &
sleep 1
# The factor by which ZORUDUZU draws its screens on this desktop (1 where it does not say).
schaal=$(DISPLAY=":$BUREAU" ./build/opstartstappen schaal 2>/dev/null </dev/null | head -1 || true)
[[ "$schaal" =~ ^[0-9.]+$ ]] || schaal=1
start_bureau() { # name [args] -> pid, the program in its own process group
    local naam=$1
    shift
    env $(omgeving "$naam") DISPLAY=":$BUREAU" SDL_AUDIODRIVER=dummy \
        setsid "$(opdracht "$naam")" "$@" >/dev/null 2>&1 </dev/null &
    echo $!
}
for _ in $(seq "$MENU_RUNS"); do
    pid=$(start_bureau ZORUDUZU)
    gestart+=("$pid")
    sleep 6
    awk '/VmRSS/ {print $2/1024}' "/proc/$pid/status" >>"$werk/ZORUDUZU.rss"
    cpu_over "$pid" "$SECONDEN" >>"$werk/ZORUDUZU.cpu_aan"
    # The loudspeaker button stands at 1800,7560 twips, 630 twips square, its middle at
    # 141,525 design pixels.
    venster=$(DISPLAY=":$BUREAU" xdotool search --onlyvisible --name ZORUDUZU | head -1)
    eval "$(DISPLAY=":$BUREAU" xwininfo -id "$venster" |
        awk '/Absolute upper-left X/ {print "X="$4} /Absolute upper-left Y/ {print "Y="$4}')"
    DISPLAY=":$BUREAU" xdotool mousemove "$(echo "$X + 141 * $schaal" | bc | cut -d. -f1)" \
        "$(echo "$Y + 525 * $schaal" | bc | cut -d. -f1)" click 1
    sleep 2
    cpu_over "$pid" "$SECONDEN" >>"$werk/ZORUDUZU.cpu_uit"
    stop "$pid"

    for geluid in aan uit; do
        extra=()
        [ "$geluid" = uit ] && extra=(--nosound)
        pid=$(start_bureau TuxMath "${extra[@]}")
        gestart+=("$pid")
        sleep 6
        [ "$geluid" = aan ] && awk '/VmRSS/ {print $2/1024}' "/proc/$pid/status" >>"$werk/TuxMath.rss"
        cpu_over "$pid" "$SECONDEN" >>"$werk/TuxMath.cpu_$geluid"
        stop "$pid"
    done

    pid=$(start_bureau KBruch)
    gestart+=("$pid")
    sleep 6
    awk '/VmRSS/ {print $2/1024}' "/proc/$pid/status" >>"$werk/KBruch.rss"
    cpu_over "$pid" "$SECONDEN" >>"$werk/KBruch.cpu_uit"
    stop "$pid"
done

# 3. ZORUDUZU's start-up, step by step.
for _ in $(seq "$RUNS"); do
    OPSTART_T0=$EPOCHREALTIME DISPLAY=":$KAAL" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
        ./build/opstartstappen >>"$werk/stappen" 2>/dev/null </dev/null
done

waarde() { # name figure format -> median, or - when there is none
    local m=-
    [ -s "$werk/$1.$2" ] && m=$(mediaan <"$werk/$1.$2")
    if [ "$m" = - ]; then echo -; else printf "$3" "$m"; fi
}
verhouding() { # ours peer -> ratio, or - when either is missing or the peer is 0
    if [ "$1" = - ] || [ "$2" = - ] || [ "$(echo "$2 == 0" | bc)" -eq 1 ]; then
        echo -
    else
        printf '%.2f' "$(echo "scale=4; $1 / $2" | bc)"
    fi
}
printf '\nZORUDUZU beside TuxMath and KBruch: start-up median of %s starts, menu median of %s (%s s each)\n' \
    "$RUNS" "$MENU_RUNS" "$SECONDEN"
printf 'Screen %s; ZORUDUZU draws it at scale %s\n\n' "$SCHERM" "$schaal"
printf '%-42s %9s %9s %9s %10s %10s\n' "" ZORUDUZU TuxMath KBruch "Z/TuxMath" "Z/KBruch"
regel() { # label figure format
    local z t k
    z=$(waarde ZORUDUZU "$2" "$3")
    t=$(waarde TuxMath "$2" "$3")
    k=$(waarde KBruch "$2" "$3")
    printf '%-42s %9s %9s %9s %10s %10s\n' "$1" "$z" "$t" "$k" "$(verhouding "$z" "$t")" \
        "$(verhouding "$z" "$k")"
}
regel "launch -> first window mapped (ms)" gemapt %.0f
regel "launch -> first window painted (ms)" beeld %.0f
regel "launch -> start tune audible (ms)" klank %.0f
regel "resident memory at the menu (MiB)" rss %.1f
regel "CPU at the menu, music playing (% core)" cpu_aan %.2f
regel "CPU at the menu, music off (% core)" cpu_uit %.2f
printf '\n(TuxMath: its title music; KBruch plays no music, so its one CPU figure stands under "music off".)\n'

printf '\nZORUDUZU start-up, step by step (ms since launch, median of %s):\n' "$RUNS"
awk -F'\t' '{print $1}' "$werk/stappen" | awk '!gezien[$0]++' | while IFS= read -r stap; do
    printf '  %-48s %8.1f\n' "$stap" \
        "$(awk -F'\t' -v s="$stap" '$1 == s {print $2}' "$werk/stappen" | mediaan)"
done
