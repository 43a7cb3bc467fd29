#!/usr/bin/env bash
# The test command as on a fresh machine: a minimal Debian 12 bootstrapped anew, with only git
# added (the clone comes from somewhere), a fresh clone of this repository's HEAD in it, then
# `./setup.sh test` there, as root, with its installs, timed. The split per step is the test
# command's own last line; the whole time, installs counted, is printed after it.
#
#   sudo bench/schone_test.sh
#
# Downloads a whole system and everything the test command installs (some 900 MB), so it is
# no part of the tests. BASIS: a folder made earlier by `debootstrap --variant=minbase
# bookworm`, copied instead of a new bootstrap. UIT (default a new /tmp/zoruduzu-schonetest.*):
# where the log goes.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "als root starten (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || {
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
}
# The Debian archive and suites this machine's apt uses, main only.
bronnen=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk '$2 ~ /^bookworm/' | sort -u)
archief=$(awk '$2 == "bookworm" {print $1; exit}' <<<"$bronnen")
[ -n "$archief" ] || { echo "geen bookworm-archief in apt's bronnen" >&2; exit 1; }

UIT=${UIT:-$(mktemp -d /tmp/zoruduzu-schonetest.XXXXXX)}
mkdir -p "$UIT"
wortel=$(mktemp -d /var/tmp/zoruduzu-schonetest.XXXXXX)
chmod 755 "$wortel"
koppelingen=()
opruimen() {
    for ((i = ${#koppelingen[@]} - 1; i >= 0; i--)); do umount -l "${koppelingen[i]}" || true; done
    rm -rf "$wortel"
    echo "log: $UIT/test.log"
}
trap opruimen EXIT
trap 'exit 1' INT TERM

if [ -n "${BASIS:-}" ]; then
    cp -a "$BASIS/." "$wortel/"
else
    echo "== debootstrap --variant=minbase bookworm $archief"
    debootstrap --variant=minbase bookworm "$wortel" "$archief" >"$UIT/debootstrap.log" 2>&1 ||
        { tail -20 "$UIT/debootstrap.log"; exit 1; }
fi
awk '{print "deb", $1, $2, "main"}' <<<"$bronnen" >"$wortel/etc/apt/sources.list"
for m in proc sys dev dev/pts dev/shm; do
    mkdir -p "$wortel/$m"
    case $m in
    proc) mount -t proc proc "$wortel/proc" ;;
    sys) mount -t sysfs sys "$wortel/sys" ;;
    dev/shm) mount -t tmpfs -o mode=1777 shm "$wortel/dev/shm" ;;
    *) mount --bind "/$m" "$wortel/$m" ;;
    esac
    koppelingen+=("$wortel/$m")
done
binnen() { chroot "$wortel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root "$@"; }

echo "== git in het nieuwe systeem"
binnen apt-get update -q >/dev/null
binnen sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git ca-certificates' \
    >"$UIT/git.log" 2>&1 || { tail -20 "$UIT/git.log"; exit 1; }
git bundle create "$wortel/root/zoruduzu.bundle" HEAD >/dev/null 2>&1
binnen git -c advice.detachedHead=false clone -q /root/zoruduzu.bundle /root/zoruduzu
binnen git -C /root/zoruduzu log --oneline -1

echo "== ./setup.sh test, op $(nproc) kernen"
begin=$(date +%s)
uitslag=0
binnen sh -c 'cd /root/zoruduzu && ./setup.sh test' >"$UIT/test.log" 2>&1 || uitslag=$?
eind=$(date +%s)
grep -E "tests passed|tests failed|^tijd per stap" "$UIT/test.log" || tail -30 "$UIT/test.log"
echo "uitslag $uitslag; alles samen $((eind - begin)) s"
exit "$uitslag"
