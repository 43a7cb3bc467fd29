#!/usr/bin/env bash
# Installs what the program needs (Debian 12), builds it, and then either starts it
# (./setup.sh run), runs every test headless, then the unit and screen tests again under the
# sanitizers and the fuzz targets (./setup.sh test), only builds
# (./setup.sh build), or builds the Debian package build/zoruduzu_<version>_<arch>.deb
# (./setup.sh package).
set -euo pipefail
cd "$(dirname "$0")"

PAKKETTEN=(
    cmake ninja-build clang-14 lld pkg-config
    # qt6-base-dev brings Qt Print Support too (the diploma's print dialog and PDF).
    qt6-base-dev libxcb1-dev libxcb-randr0-dev
    libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
    fonts-liberation fontconfig libfontconfig-dev
    # Qt's own texts (file dialog, standard buttons, context menus) in Dutch.
    qt6-translations-l10n
    # The progress store and its overview; Qt Charts needs the OpenGL development files,
    # which its package does not pull in.
    qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql
    # The teacher's password, kept as an Argon2id hash.
    libsodium-dev
    # "voorlezen": espeak-ng's library and its voices (espeak-ng-data, with the Dutch voice),
    # which the program's tests also hear through SDL's disk driver.
    libespeak-ng-dev
)
# The progress store's tests start a PostgreSQL server of their own (one with certificates
# made by openssl).
PAKKETTEN_TEST=(postgresql-15 openssl
    # The parent's report is read back from its PDF.
    poppler-utils)
# What the package needs to be built (dpkg-shlibdeps, file) and checked.
PAKKETTEN_PAKKET=(dpkg-dev file)
PAKKETTEN_CONTROLE=(lintian desktop-file-utils appstream)
# The tests' second build: clang's sanitizers and libFuzzer.
PAKKETTEN_SANITIZERS=(libclang-rt-14-dev)

installeer() {
    local ontbreekt=()
    for pakket in "$@"; do
        dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed' ||
            ontbreekt+=("$pakket")
    done
    [ ${#ontbreekt[@]} -eq 0 ] && return 0
    local als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends \
        "${ontbreekt[@]}"
}

# cmake for the build folder $1, with clang and Ninja. A folder set up before with another
# generator or compiler is set up afresh: cmake would refuse it.
configureer() {
    local map=$1
    shift
    if [ -f "$map/CMakeCache.txt" ] &&
        ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$map/CMakeCache.txt"; then
        rm -rf "$map"
    fi
    cmake -S . -B "$map" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

bouw() {
    configureer build
    cmake --build build -j"$(nproc)"
}

# The unit and screen tests again, built with AddressSanitizer, its leak check and
# UndefinedBehaviorSanitizer, and the fuzz targets (tests/fuzz).
bouw_sanitizers() {
    configureer build-sanitizers -DZORUDUZU_SANITIZERS=ON
    cmake --build build-sanitizers -j"$(nproc)"
}

# Runs a step and keeps how long it took, for the summary at the end of the tests.
tijden=()
fase() {
    local naam=$1 begin=$SECONDS
    shift
    "$@"
    tijden+=("$naam $((SECONDS - begin)) s;")
}

case "${1:-}" in
build)
    installeer "${PAKKETTEN[@]}"
    bouw
    ;;
run)
    installeer "${PAKKETTEN[@]}"
    bouw
    exec ./build/zoruduzu
    ;;
test)
    fase installeren installeer "${PAKKETTEN[@]}" "${PAKKETTEN_TEST[@]}" \
        "${PAKKETTEN_PAKKET[@]}" "${PAKKETTEN_CONTROLE[@]}" "${PAKKETTEN_SANITIZERS[@]}"
    fase bouwen bouw
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    fase testen ctest --test-dir build --output-on-failure -j"$(nproc)"
    fase sanitizerbouw bouw_sanitizers
    fase sanitizertesten ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)" \
        -LE fuzz
    fase fuzzen ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)" -L fuzz
    echo "tijd per stap: ${tijden[*]}"
    ;;
package)
    installeer "${PAKKETTEN[@]}" "${PAKKETTEN_PAKKET[@]}"
    bouw
    (cd build && cpack -G DEB && rm -rf _CPack_Packages)
    ls build/zoruduzu_*.deb
    ;;
*)
    echo "gebruik: $0 run|test|build|package" >&2
    exit 2
    ;;
esac
