#!/usr/bin/env bash
# The checks of the Debian package, one step per CTest test (tests/pakket/CMakeLists.txt):
#   bouwen <build> <source> <cpack>     builds the package into <build>/pakkettest
#   inhoud <build> <source>             it holds exactly the expected files
#   lintian <build> <source>            lintian finds no error, and no warning beyond the
#                                       ones kept in lintian-toegestaan.txt
#   bureaublad <build> <source>         desktop entry, icons and metainfo as installed pass
#   start <build> <source> <wachter>    the program unpacked from the package starts
#                                       offscreen, shows the menu with its pictures and ends
#                                       through its own close button and farewell screen
set -euo pipefail
stap=$1
bouw=$(cd "$2" && pwd)
bron=$(cd "$3" && pwd)
werk=$bouw/pakkettest
hier=$bron/tests/pakket

nodig() {
    for programma in "$@"; do
        command -v "$programma" >/dev/null ||
            { echo "$programma ontbreekt (./setup.sh test installeert het)" >&2; exit 1; }
    done
}

het_pakket() {
    local pakketten=("$werk"/zoruduzu_*.deb)
    [ ${#pakketten[@]} -eq 1 ] && [ -f "${pakketten[0]}" ] ||
        { echo "geen enkel pakket in $werk: ${pakketten[*]}" >&2; exit 1; }
    echo "${pakketten[0]}"
}

# Unpacks the package into a fresh folder of its own under $werk and prints that folder.
uitgepakt() {
    local wortel
    wortel=$(mktemp -d "$werk/wortel.XXXXXX")
    dpkg-deb -x "$(het_pakket)" "$wortel"
    echo "$wortel"
}

case "$stap" in
bouwen)
    nodig dpkg-deb dpkg-shlibdeps file
    rm -rf "$werk"
    mkdir -p "$werk"
    "$4" -G DEB -B "$werk" --config "$bouw/CPackConfig.cmake"
    rm -rf "$werk/_CPack_Packages"
    pakket=$(het_pakket)
    dpkg-deb -I "$pakket" control
    # What the program needs at run time, linked or not: Qt's GUI library (with the X11 and
    # GIF/JPEG plugins), the sound libraries, the SoundFont and the fonts, libsodium for the
    # teacher's password and Qt Print Support for the parent's report.
    vereist=$(dpkg-deb -f "$pakket" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    for naam in libqt6gui6 libqt6widgets6 libqt6sql6 libqt6charts6 libsdl2-mixer-2.0-0 \
        libfluidsynth3 libespeak-ng1 timgm6mb-soundfont fonts-liberation fonts-dejavu-core \
        libqt6sql6-sqlite qt6-translations-l10n libsodium23 libqt6printsupport6; do
        grep -qxF "$naam" <<<"$vereist" || { echo "Depends noemt $naam niet"; exit 1; }
    done
    # The PostgreSQL driver, for a school's server, is recommended.
    aanbevolen=$(dpkg-deb -f "$pakket" Recommends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    grep -qxF libqt6sql6-psql <<<"$aanbevolen" || { echo "Recommends noemt libqt6sql6-psql niet"; exit 1; }
    ;;
inhoud)
    nodig dpkg-deb
    # Expected: the fixed list, and every file of the source's Beeld, Geluid and Data.
    verwacht=$(
        {
            grep -v '^#' "$hier/pakketinhoud.txt" | grep -v '^$'
            cd "$bron" && find Beeld Geluid Data -type f | sed 's|^|usr/lib/zoruduzu/|'
        } | LC_ALL=C sort
    )
    lijst=$(dpkg-deb -c "$(het_pakket)")
    # Every entry, folders too, lies under /usr and belongs to root.
    buiten=$(awk '$6 != "./" && $6 != "./usr/" && $6 !~ /^\.\/usr\// {print $6}' <<<"$lijst")
    [ -z "$buiten" ] || { echo "buiten /usr:"; echo "$buiten"; exit 1; }
    vreemd=$(awk '$2 != "root/root" {print $2, $6}' <<<"$lijst")
    [ -z "$vreemd" ] || { echo "niet van root:"; echo "$vreemd"; exit 1; }
    # Files and links, a link with its target; folders follow from them.
    gevonden=$(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); r = $6; if ($1 ~ /^l/) r = r " -> " $8; print r}' \
        <<<"$lijst" | LC_ALL=C sort)
    if [ "$verwacht" != "$gevonden" ]; then
        echo "ontbreekt in het pakket:"
        LC_ALL=C comm -23 <(echo "$verwacht") <(echo "$gevonden")
        echo "te veel in het pakket:"
        LC_ALL=C comm -13 <(echo "$verwacht") <(echo "$gevonden")
        exit 1
    fi
    echo "$(wc -l <<<"$gevonden") bestanden, zoals verwacht"
    ;;
lintian)
    nodig lintian
    # One run, every level shown; an error fails, and so does a warning not kept on purpose.
    uitvoer=$(lintian --display-info --tag-display-limit 0 --fail-on none "$(het_pakket)" 2>&1)
    echo "$uitvoer"
    toegestaan=$(grep -v '^#' "$hier/lintian-toegestaan.txt" | awk 'NF {print $1}')
    fout=0
    while read -r niveau _ tag _; do
        case "$niveau" in
        E:) echo "fout: $tag"; fout=1 ;;
        W:) grep -qxF "$tag" <<<"$toegestaan" || { echo "onverwachte waarschuwing: $tag"; fout=1; } ;;
        esac
    done <<<"$uitvoer"
    exit $fout
    ;;
bureaublad)
    nodig dpkg-deb desktop-file-validate appstreamcli
    wortel=$(uitgepakt)
    trap 'rm -rf "$wortel"' EXIT
    # The games' entry, which the metainfo describes, and the progress overview's.
    spel=$wortel/usr/share/applications/nl.zoruduzu.Zoruduzu.desktop
    bureau=("$wortel"/usr/share/applications/*.desktop)
    meta=("$wortel"/usr/share/metainfo/*.metainfo.xml)
    [ ${#bureau[@]} -eq 2 ] && [ -f "$spel" ] && [ ${#meta[@]} -eq 1 ] ||
        { echo "niet de twee desktopbestanden en één metainfobestand"; exit 1; }
    appstreamcli validate --no-net "${meta[0]}"
    id=$(basename "$spel")
    grep -qF "<launchable type=\"desktop-id\">$id</launchable>" "${meta[0]}" ||
        { echo "de metainfo noemt $id niet"; exit 1; }
    # Each entry is valid, its icon is there at every size, and its command is installed.
    for item in "${bureau[@]}"; do
        desktop-file-validate "$item"
        icoon=$(sed -n 's/^Icon=//p' "$item")
        for maat in 48 64 128 256; do
            png="$wortel/usr/share/icons/hicolor/${maat}x$maat/apps/$icoon.png"
            file "$png" | grep -q "PNG image data, $maat x $maat" || { echo "geen icoon $png"; exit 1; }
        done
        uitvoerbaar=$(sed -n 's/^Exec=//p' "$item" | cut -d' ' -f1)
        [ -x "$wortel/usr/bin/$uitvoerbaar" ] || { echo "Exec=$uitvoerbaar staat niet in /usr/bin"; exit 1; }
    done
    grep -qx "Exec=zoruduzu --voortgang" "$wortel/usr/share/applications/nl.zoruduzu.Zoruduzu.Voortgang.desktop" ||
        { echo "het overzicht start niet met --voortgang"; exit 1; }
    echo "desktop entries, metainfo en iconen in orde"
    ;;
start)
    nodig dpkg-deb timeout
    wortel=$(uitgepakt)
    trap 'rm -rf "$wortel"' EXIT
    # The splash screen stays 3 s and the farewell screen 3.5 s; 60 s is ample.
    status=0
    LD_PRELOAD=$4 timeout 60 "$wortel/usr/bin/zoruduzu" >"$wortel/uit" 2>"$wortel/fout" </dev/null ||
        status=$?
    echo "uitvoer:"; cat "$wortel/uit"
    echo "foutuitvoer:"; cat "$wortel/fout"
    echo "afloop: $status"
    grep -qx "menu getoond" "$wortel/uit" || { echo "het menu kwam niet"; exit 1; }
    [ "$status" -eq 0 ] || { echo "het programma eindigde niet netjes"; exit 1; }
    # Anything missing at run time shows up here: a library, a Qt plugin, a file.
    if grep -iE "cannot open shared object|could not (load|find)|plugin|no such file|cannot|failed" \
        "$wortel/fout"; then
        echo "het programma meldde een fout"
        exit 1
    fi
    ;;
*)
    echo "onbekende stap: $stap" >&2
    exit 2
    ;;
esac
