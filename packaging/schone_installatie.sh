#!/usr/bin/env bash
# Installs the Debian package on a freshly bootstrapped minimal Debian 12 and plays it there,
# as a school's technician would: `apt install ./zoruduzu_*.deb` on a bare system, then the
# program on an X display with a window manager, every game opened from the menu and left
# through its "Afsluiten", and the program closed with the menu's door. It fails on anything
# missing: a library, a Qt plugin, a picture.
#
#   sudo packaging/schone_installatie.sh [package.deb]      (default: build/zoruduzu_*.deb)
#
# Downloads a whole system (some 160 MB), so it is no part of ./setup.sh test. Two runs:
#   1. only the package and what apt brings for it in the new system; the X server, openbox
#      and xdotool of this machine, reached through the X socket, so nothing installed for
#      the test can stand in for a dependency the package forgot;
#   2. Xvfb, openbox and xdotool installed inside the new system as well, all run there.
# Environment: SCHERM (default :61) and SCHERM2 (default :62), the X displays to use;
# UIT (default a new /tmp/zoruduzu-schoon.*), where the log and screenshots go; BASIS, a
# folder made earlier by `debootstrap --variant=minbase bookworm`, copied instead of a new
# bootstrap (to try the script again quickly).
set -euo pipefail
cd "$(dirname "$0")/.."
SCHERM=${SCHERM:-:61}
SCHERM2=${SCHERM2:-:62}
[ "$(id -u)" -eq 0 ] || { echo "als root starten (debootstrap, chroot)" >&2; exit 2; }
pakket=${1:-$(ls build/zoruduzu_*.deb 2>/dev/null | head -1)}
[ -f "$pakket" ] || { echo "geen pakket; eerst ./setup.sh package" >&2; exit 2; }
pakket=$(realpath "$pakket")

nodig=(debootstrap xvfb openbox xdotool x11-utils x11-apps imagemagick)
ontbreekt=()
for p in "${nodig[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${ontbreekt[@]}"
fi

UIT=${UIT:-$(mktemp -d /tmp/zoruduzu-schoon.XXXXXX)}
mkdir -p "$UIT"
exec > >(tee "$UIT/verslag.txt") 2>&1
wortel=$(mktemp -d /var/tmp/zoruduzu-wortel.XXXXXX)
# The root of the new system is readable by all, as / is: apt's _apt and the player need it.
chmod 755 "$wortel"
gestart=()
koppelingen=()
opruimen() {
    for pid in "${gestart[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The X server and window manager of run 2 live in the new system.
    [ -n "${wortel:-}" ] && for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$wortel" ] && kill "${proc#/proc/}" 2>/dev/null
    done
    sleep 0.5
    for ((i = ${#koppelingen[@]} - 1; i >= 0; i--)); do umount -l "${koppelingen[i]}" || true; done
    rm -rf "$wortel"
    echo "verslag, schermafdrukken en logs: $UIT"
}
trap opruimen EXIT
trap 'exit 1' INT TERM
log() { echo "== $*"; }

# The Debian archive and suites this machine's apt uses (one-line or deb822 sources), main only.
bronnen() {
    {
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] && awk '$1 == "deb" {print $2, $3}' "$f"
        done
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'BEGIN {RS = ""; FS = "\n"}
                 {t = u = s = ""
                  for (i = 1; i <= NF; i++) {
                      if ($i ~ /^Types:/) t = $i
                      if ($i ~ /^URIs:/) {u = $i; sub(/^URIs:[ \t]*/, "", u)}
                      if ($i ~ /^Suites:/) {s = $i; sub(/^Suites:[ \t]*/, "", s)}}
                  if (t ~ /[ \t]deb([ \t]|$)/) {n = split(u, us, /[ \t]+/); m = split(s, ss, /[ \t]+/)
                      for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print us[a], ss[b]}}' "$f"
        done
    } | awk '$2 ~ /^bookworm/' | sort -u
}
archief=$(bronnen | awk '$2 == "bookworm" {print $1; exit}')
[ -n "$archief" ] || { echo "geen bookworm-archief in apt's bronnen" >&2; exit 1; }

binnen() { chroot "$wortel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

log "pakket: $pakket"
dpkg-deb -f "$pakket" Package Version Architecture Depends
start=$(date +%s)
if [ -n "${BASIS:-}" ]; then
    log "kopie van $BASIS, eerder met debootstrap --variant=minbase bookworm gemaakt"
    cp -a "$BASIS/." "$wortel/"
else
    log "debootstrap --variant=minbase bookworm $archief"
    debootstrap --variant=minbase bookworm "$wortel" "$archief" >"$UIT/debootstrap.log" 2>&1 ||
        { tail -20 "$UIT/debootstrap.log"; exit 1; }
fi
echo "klaar in $(($(date +%s) - start)) s; $(binnen dpkg-query -W | wc -l) pakketten"
bronnen | awk '{print "deb", $1, $2, "main"}' >"$wortel/etc/apt/sources.list"
cat "$wortel/etc/apt/sources.list"

for m in proc sys dev dev/pts tmp/.X11-unix; do
    mkdir -p "$wortel/$m"
    case $m in
    proc) mount -t proc proc "$wortel/proc" ;;
    sys) mount -t sysfs sys "$wortel/sys" ;;
    *) mount --bind "/$m" "$wortel/$m" ;;
    esac
    koppelingen+=("$wortel/$m")
done

cp "$pakket" "$wortel/root/"
voor=$(binnen dpkg-query -W -f='${Package}\n' | sort)
log "apt install ./$(basename "$pakket")"
binnen apt-get update -q >/dev/null
binnen sh -c "cd /root && DEBIAN_FRONTEND=noninteractive apt install -y ./$(basename "$pakket")" \
    >"$UIT/apt.log" 2>&1 || { tail -30 "$UIT/apt.log"; exit 1; }
grep -E "^(Need to get|After this operation|Setting up zoruduzu)" "$UIT/apt.log" || true
echo "$(comm -13 <(echo "$voor") <(binnen dpkg-query -W -f='${Package}\n' | sort) | wc -l) pakketten erbij"

log "bibliotheken van het programma, zijn klankbibliotheek en Qt's plugins"
qt=/usr/lib/x86_64-linux-gnu/qt6/plugins
for f in /usr/lib/zoruduzu/zoruduzu /usr/lib/zoruduzu/libzrd_klank.so \
    $qt/platforms/libqxcb.so $qt/imageformats/libqgif.so $qt/imageformats/libqjpeg.so; do
    [ -e "$wortel$f" ] || { echo "ONTBREEKT: $f"; exit 1; }
    if binnen ldd "$f" | grep "not found"; then
        echo "ONTBREKENDE BIBLIOTHEEK voor $f"
        exit 1
    fi
    echo "in orde: $f"
done
binnen sh -c 'ls /usr/share/sounds/sf2/*.sf2; fc-match Arial'
binnen sh -c 'desktop-file-validate /usr/share/applications/*.desktop 2>/dev/null; ls /usr/share/applications /usr/share/metainfo'
binnen useradd -m leerling

# speel <name> <display> <tool runner...>: starts the installed program in the new system as
# the user leerling, opens the six games one after the other from their tiles, leaves each
# through its menu's "Afsluiten", and closes the program with the menu's door. The runner
# starts xdotool and xwd (nothing: this machine's; chroot: those of the new system).
speel() {
    local naam=$1 scherm=$2
    shift 2
    local voer=("$@")
    xdo() { "${voer[@]}" env DISPLAY="$scherm" xdotool "$@"; }
    # The top left corner of a window's inside, on the screen, as X and Y.
    hoek() {
        "${voer[@]}" env DISPLAY="$scherm" xwininfo -id "$1" |
            awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}'
    }
    foto() {
        "${voer[@]}" env DISPLAY="$scherm" xwd -root -silent >"$UIT/$naam-$1.xwd"
        convert "xwd:$UIT/$naam-$1.xwd" "$UIT/$naam-$1.png" && rm "$UIT/$naam-$1.xwd"
    }
    # The menu is the visible window of this title; the game screens scroll theirs.
    wacht_op_menu() {
        for _ in $(seq 100); do
            menu=$(xdo search --onlyvisible --name '^   ZORUDUZU$' 2>/dev/null | head -1) || true
            [ -n "$menu" ] && return 0
            sleep 0.2
        done
        echo "GEEN MENU"
        return 1
    }
    log "$naam: start"
    chroot --userspec=leerling:leerling "$wortel" env -i HOME=/home/leerling \
        PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$scherm" SDL_AUDIODRIVER=dummy \
        sh -c 'cd && exec zoruduzu' >"$UIT/$naam-uitvoer.log" 2>"$UIT/$naam-fout.log" &
    local pid=$!
    gestart+=("$pid")
    local t0=$SECONDS menu
    wacht_op_menu || { foto fout-menu; return 1; }
    echo "menu na $((SECONDS - t0)) s"
    sleep 1
    foto menu
    local X Y
    eval "$(hoek "$menu")"
    # Tile centres in twips (menu/frmMenu.cpp), 15 twips to a pixel: games 1 to 6.
    local tegels=("1170 2017" "3570 1957" "3570 3877" "1170 5797" "1170 3877" "3570 5797")
    local spel=0 tegel
    for tegel in "${tegels[@]}"; do
        spel=$((spel + 1))
        set -- $tegel
        xdo mousemove $((X + $1 / 15)) $((Y + $2 / 15)) click 1
        local venster=""
        for _ in $(seq 50); do
            sleep 0.2
            xdo search --onlyvisible --name '^   ZORUDUZU$' >/dev/null 2>&1 && continue
            venster=$(xdo getactivewindow 2>/dev/null) || true
            [ -n "$venster" ] && [ "$venster" != "$menu" ] && break
        done
        [ -n "$venster" ] && [ "$venster" != "$menu" ] ||
            { echo "spel $spel ging niet open"; foto "fout$spel"; return 1; }
        sleep 1.5
        foto "spel$spel"
        echo "spel $spel open"
        # The menu bar's one menu, then its last item, "Afsluiten".
        local SX SY
        eval "$(hoek "$venster" | sed 's/^/S/')"
        xdo mousemove $((SX + 40)) $((SY + 10)) click 1
        sleep 0.5
        xdo key Up
        sleep 0.3
        foto "spel$spel-afsluiten"
        xdo key Return
        wacht_op_menu || { foto "fout$spel"; return 1; }
        echo "spel $spel gesloten met Afsluiten, terug in het menu"
        sleep 0.5
    done
    # The door, imgSluiten at 2520,7560, 630 twips square; the farewell ends the program in 3.5 s.
    xdo mousemove $((X + 2835 / 15)) $((Y + 7875 / 15)) click 1
    sleep 1
    foto afscheid
    local status=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$pid" || status=$?
    echo "het programma eindigde met $status"
    echo "zijn foutuitvoer ($naam-fout.log):"
    sed 's/^/  | /' "$UIT/$naam-fout.log"
    if grep -iE "could not (load|find)|cannot open shared object|no such file|plugin|failed|cannot|error" \
        "$UIT/$naam-fout.log" >/dev/null; then
        echo "ONTBREKEND STUK in $naam"
        return 1
    fi
    [ "$status" -eq 0 ]
}

# An 800 x 600 screen: the program reads it and keeps the design size, so the clicks below
# land at the design's own positions (on a larger screen everything is drawn larger).
log "ronde 1: in het nieuwe systeem alleen het pakket en wat apt ervoor haalde"
Xvfb "$SCHERM" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
gestart+=($!)
sleep 1
DISPLAY=$SCHERM openbox >/dev/null 2>&1 &
gestart+=($!)
sleep 1
speel ronde1 "$SCHERM"

log "ronde 2: Xvfb, openbox en xdotool ook in het nieuwe systeem"
binnen sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    xvfb openbox xdotool x11-apps x11-utils" >"$UIT/apt-x.log" 2>&1 || { tail -20 "$UIT/apt-x.log"; exit 1; }
binnen sh -c "Xvfb $SCHERM2 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &" 
sleep 1
binnen sh -c "DISPLAY=$SCHERM2 openbox >/dev/null 2>&1 &"
sleep 1
speel ronde2 "$SCHERM2" chroot "$wortel"
log "geslaagd: $(basename "$pakket") op een schone Debian 12, in beide rondes"
