#!/usr/bin/env bash
# Measures ZORUDUZU and, with VERGELIJK=1, beside it the two desktop drill programs a school
# would otherwise install, TuxMath (SDL) and KBruch (Qt Widgets), in one run, and prints each
# figure with the ratio ZORUDUZU / peer (below 1: ZORUDUZU needs less). Without VERGELIJK the
# peers are neither installed nor run and their columns stay empty. The programs take turns
# within each round, so that whatever else the machine is doing weighs on all alike. With
# VOOR set to another build of ZORUDUZU (its program file), that build runs beside them as
# "before".
#   1. On a bare X server (no window manager, so each program's own windows are mapped
#      straight onto the root), median of RUNS starts:
#      launch -> first window mapped; launch -> a window first shows a picture;
#      launch -> first non-silent sample on SDL's disk audio driver (the start tune).
#   2. On a desktop with a window manager, median of MENU_RUNS starts, at the menu (6 s after
#      launch): resident memory; CPU over SECONDEN s with the music playing and with it off
#      (ZORUDUZU: a click on the loudspeaker button; TuxMath: started with --nosound;
#      KBruch plays no music); ZORUDUZU also with its window inactive, where the name box's
#      cursor stops blinking, so that the difference is what the cursor costs.
#   3. ZORUDUZU's own start-up, step by step (build/opstartstappen), median of RUNS.
#   4. ZORUDUZU's answer sound, median of ANTWOORDEN answers in game 1 with the music on and
#      off: from the click on "Juist ?" (just before xdotool clicks) to the first buffer that
#      carries the sound out of SDL_mixer (bench/Klankmeter.c, preloaded); from the moment
#      the program reads the click's button release from the X server; from its call to play.
# CPU is read from the scheduler's nanosecond counts of every thread (/proc/PID/task/*/schedstat).
# The peers run as they come from Debian, each with a fresh home folder.
# Usage: bench/meet.sh [runs]     (default 5; MENU_RUNS=3 SECONDEN=20 ANTWOORDEN=5 by default)
# Environment: KAAL and BUREAU are the X display numbers to use (default 77 and 78); SCHERM the
# screen size (default 1920x1080, the most common laptop and classroom screen); VOOR a
# "before" build, e.g. VOOR=/tmp/oud/build/zoruduzu; VERGELIJK=1 the peers beside it.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
RUNS=${1:-5}
MENU_RUNS=${MENU_RUNS:-3}
SECONDEN=${SECONDEN:-20}
ANTWOORDEN=${ANTWOORDEN:-5}
VOOR=${VOOR:-}
VERGELIJK=${VERGELIJK:-}
VOORLADEN=
KAAL=${KAAL:-77}
BUREAU=${BUREAU:-78}
SCHERM=${SCHERM:-1920x1080}

nodig=(xvfb openbox xdotool x11-utils libxcb1-dev libxcb-damage0-dev gcc bc)
[ -n "$VERGELIJK" ] && nodig+=(tuxmath kbruch)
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
# shellcheck disable=SC2046
gcc -O2 -shared -fPIC -o "$werk/Klankmeter.so" bench/Klankmeter.c $(pkg-config --cflags SDL2_mixer) -ldl
mkdir -p "$werk/thuis"

ZORUDUZUS=(ZORUDUZU)
[ -n "$VOOR" ] && ZORUDUZUS+=(Voor)
PEERS=()
[ -n "$VERGELIJK" ] && PEERS=(TuxMath KBruch)
NAMEN=("${ZORUDUZUS[@]}" "${PEERS[@]}")
opdracht() {
    case "$1" in
    ZORUDUZU) echo "$PWD/build/zoruduzu" ;;
    Voor) echo "$VOOR" ;;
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
# Nanoseconds on the CPU of all of a process's threads. A thread that ends within the
# window takes its share along, so the figure can only come out low, never high.
ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
cpu_over() { # pid seconds -> % of one core
    local a b
    a=$(ns "$1")
    sleep "$2"
    b=$(ns "$1")
    echo "scale=4; 100*($b-$a)/1000000000/$2" | bc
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
    rm -f "$werk/geluid.raw"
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
    env $(omgeving "$naam") DISPLAY=":$BUREAU" SDL_AUDIODRIVER=dummy ${VOORLADEN:+LD_PRELOAD=$VOORLADEN} \
        KLANKMETER="$werk/$naam.klankmeter" setsid "$(opdracht "$naam")" "$@" >/dev/null 2>&1 </dev/null &
    echo $!
}
x() { DISPLAY=":$BUREAU" "$@"; }
oorsprong() { # window -> X and Y of its upper left corner on the screen
    eval "$(x xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {print "X="$4} /Absolute upper-left Y/ {print "Y="$4}')"
}
menu_venster() { x xdotool search --onlyvisible --name ZORUDUZU | head -1; }
schaal_van() { # name -> the factor it draws at: an older build does not scale
    if [ "$1" = ZORUDUZU ]; then echo "$schaal"; else echo 1; fi
}
naar() { # name x y: the pointer to (x, y) design pixels from the corner found by oorsprong
    local s
    s=$(schaal_van "$1")
    x xdotool mousemove "$(echo "$X + $2 * $s" | bc | cut -d. -f1)" \
        "$(echo "$Y + $3 * $s" | bc | cut -d. -f1)"
}
muziek_uit() { # name; at the menu: the loudspeaker button, 1800,7560 twips, 630 twips square
    oorsprong "$(menu_venster)"
    naar "$1" 141 525
    x xdotool click 1
}
for _ in $(seq "$MENU_RUNS"); do
    for naam in "${ZORUDUZUS[@]}"; do
        pid=$(start_bureau "$naam")
        gestart+=("$pid")
        sleep 6
        awk '/VmRSS/ {print $2/1024}' "/proc/$pid/status" >>"$werk/$naam.rss"
        cpu_over "$pid" "$SECONDEN" >>"$werk/$naam.cpu_aan"
        muziek_uit "$naam"
        sleep 2
        cpu_over "$pid" "$SECONDEN" >>"$werk/$naam.cpu_uit"
        # Another window takes the focus: the name box's cursor stops blinking.
        x xmessage -geometry +1700+0 rust >/dev/null 2>&1 &
        bericht=$!
        sleep 1
        cpu_over "$pid" "$SECONDEN" >>"$werk/$naam.cpu_inactief"
        kill "$bericht" 2>/dev/null || true
        stop "$pid"
    done

    [ -n "$VERGELIJK" ] || continue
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

# 4. The answer sound in game 1: menu tile 1, Enter closes the settings panel, "Starten",
#    then answers typed and judged with a click on "Juist ?", "Volgende" in between.
#    Positions in pixels inside the game window's client area (twips / 15, centres).
VOORLADEN="$werk/Klankmeter.so"
antwoorden() { # name music(aan|uit)
    local naam=$1 muziek=$2 pid venster
    pid=$(start_bureau "$naam")
    gestart+=("$pid")
    sleep 6
    [ "$muziek" = uit ] && muziek_uit "$naam" && sleep 1
    oorsprong "$(menu_venster)"
    naar "$naam" 72 128
    x xdotool click 1
    sleep 2
    venster=$(x xdotool getactivewindow)
    oorsprong "$venster"
    x xdotool key Return
    sleep 1
    naar "$naam" $((SPEL_X + 128)) $((SPEL_Y + 34))
    x xdotool click 1
    sleep 1
    for _ in $(seq "$ANTWOORDEN"); do
        x xdotool type 1
        # With the music off the device has rested by now (1 s after the last sound).
        sleep 2.5
        naar "$naam" $((SPEL_X + 288)) $((SPEL_Y + 234))
        sleep 0.2
        echo "$EPOCHREALTIME" >>"$werk/$naam.klik"
        x xdotool click 1
        sleep 1.5
        naar "$naam" $((SPEL_X + 280)) $((SPEL_Y + 234))
        x xdotool click 1
        sleep 0.5
    done
    stop "$pid"
    # Each click with the first sound asked for after it: click -> sound, the click's release
    # read by the program -> sound, and call -> sound.
    touch "$werk/$naam.klankmeter"
    awk -v klik="$werk/$naam.klik_$muziek" -v gelezen="$werk/$naam.gelezen_$muziek" \
        -v roep="$werk/$naam.roep_$muziek" '
        NR == FNR { klikken[NR] = $1 * 1000000; n = NR; next }
        {
            for (i = 1; i <= n; i++)
                if (!gebruikt[i] && klikken[i] <= $2 && $2 - klikken[i] < 1000000) {
                    gebruikt[i] = 1
                    printf "%.1f\n", ($3 - klikken[i]) / 1000 >>klik
                    if ($1 >= klikken[i])
                        printf "%.1f\n", ($3 - $1) / 1000 >>gelezen
                    printf "%.1f\n", ($3 - $2) / 1000 >>roep
                    break
                }
        }' "$werk/$naam.klik" "$werk/$naam.klankmeter"
    rm -f "$werk/$naam.klik" "$werk/$naam.klankmeter"
}
SPEL_X=${SPEL_X:-0}
SPEL_Y=${SPEL_Y:-19}
for muziek in aan uit; do
    for naam in "${ZORUDUZUS[@]}"; do
        antwoorden "$naam" "$muziek"
    done
done
VOORLADEN=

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
printf '\nZORUDUZU%s: start-up median of %s starts, menu median of %s (%s s each)\n' \
    "${VERGELIJK:+ beside TuxMath and KBruch}" "$RUNS" "$MENU_RUNS" "$SECONDEN"
printf '%-46s %9s %9s %9s %9s %10s %10s %9s\n' "" ZORUDUZU before TuxMath KBruch "Z/TuxMath" \
    "Z/KBruch" "Z/before"
printf 'Screen %s; ZORUDUZU draws it at scale %s\n\n' "$SCHERM" "$schaal"
regel() { # label figure format
    local z v t k
    z=$(waarde ZORUDUZU "$2" "$3")
    v=$(waarde Voor "$2" "$3")
    t=$(waarde TuxMath "$2" "$3")
    k=$(waarde KBruch "$2" "$3")
    printf '%-46s %9s %9s %9s %9s %10s %10s %9s\n' "$1" "$z" "$v" "$t" "$k" \
        "$(verhouding "$z" "$t")" "$(verhouding "$z" "$k")" "$(verhouding "$z" "$v")"
}
regel "launch -> first window mapped (ms)" gemapt %.0f
regel "launch -> first window painted (ms)" beeld %.0f
regel "launch -> start tune audible (ms)" klank %.0f
regel "resident memory at the menu (MiB)" rss %.1f
regel "CPU at the menu, music playing (% core)" cpu_aan %.2f
regel "CPU at the menu, music off (% core)" cpu_uit %.3f
regel "CPU at the menu, music off, inactive (% core)" cpu_inactief %.3f
regel "answer click -> sound, music on (ms)" klik_aan %.1f
regel "answer click -> sound, music off (ms)" klik_uit %.1f
regel "click read by the program -> sound, on (ms)" gelezen_aan %.1f
regel "click read by the program -> sound, off (ms)" gelezen_uit %.1f
regel "play call -> sound, music on (ms)" roep_aan %.1f
regel "play call -> sound, music off (ms)" roep_uit %.1f
printf '\n(TuxMath: its title music; KBruch plays no music, so its one CPU figure stands under "music off".)\n'
printf '(inactive: another window has the focus, so the name box'"'"'s cursor does not blink.)\n'
printf 'Load average at the end: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"

printf '\nZORUDUZU start-up, step by step (ms since launch, median of %s):\n' "$RUNS"
awk -F'\t' '{print $1}' "$werk/stappen" | awk '!gezien[$0]++' | while IFS= read -r stap; do
    printf '  %-48s %8.1f\n' "$stap" \
        "$(awk -F'\t' -v s="$stap" '$1 == s {print $2}' "$werk/stappen" | mediaan)"
done
