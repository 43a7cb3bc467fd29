#!/usr/bin/env bash
# Makes every run-time file again: the pictures of Beeld/, the sounds and tunes of
# Geluid/, the help texts of Data/ and the program icon app/zoruduzu*.png.
# The files are committed, so this is only needed after changing a generator.
# Installs the Debian packages it needs first (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")"

PAKKETTEN=(python3 python3-pil python3-numpy fonts-noto-color-emoji fonts-liberation)

ontbreekt=()
for pakket in "${PAKKETTEN[@]}"; do
    dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed' ||
        ontbreekt+=("$pakket")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
    als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends \
        "${ontbreekt[@]}"
fi

# The system Python, where the Debian packages above are installed.
PY=/usr/bin/python3
wortel=..
$PY beelden.py "$wortel"
$PY geluiden.py "$wortel"
$PY deuntjes.py "$wortel"
$PY hulpteksten.py "$wortel"
echo "Beeld, Geluid, Data en app/zoruduzu*.png zijn opnieuw gemaakt."
