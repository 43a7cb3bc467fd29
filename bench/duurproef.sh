#!/usr/bin/env bash
# The soak: the whole program played by random input for a given time (clicks and presses on
# whatever shows, digits, letters and other keys, drags, the game menu with its settings panel,
# help, "Opnieuw beginnen", music and "Afsluiten", the menu's tiles, name box, tune chooser and
# agreement screen, the message boxes), now and then a right move, under the address,
# undefined-behaviour and leak sanitizers; then every game played out to its end and the
# program ended through the farewell. It fails on any sanitizer report, on a hang (a minute
# without a step), on a game that cannot be played out and on a program that does not end.
# The driver (bench/Duurproef.cpp) runs the program in-process on Qt's offscreen platform with
# real timers and a real event loop, and gives its input through the window system as a
# desktop would: no X server, window manager or xdotool, whose own timing would make a seed
# mean nothing.
# Usage: bench/duurproef.sh [minutes] [seed]       (default 10 and 1)
#   STIL=1: without the sound library (by default it plays on SDL's dummy audio driver).
#   The log goes to build-asan/duurproef-<seed>.log. The build is build-asan/, its own.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTEN=${1:-10}
ZAAD=${2:-1}
MAP=build-asan
LOG=$MAP/duurproef-$ZAAD.log

vlaggen="-fsanitize=address,undefined -fno-omit-frame-pointer"
versneller=()
if command -v ccache >/dev/null; then
    versneller=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Built like the program (./setup.sh): clang and Ninja; a folder set up otherwise starts afresh.
if [ -f "$MAP/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$MAP/CMakeCache.txt"; then
    rm -rf "$MAP"
fi
cmake -S . -B "$MAP" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF \
    -DCMAKE_C_FLAGS="$vlaggen" -DCMAKE_CXX_FLAGS="$vlaggen" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" "${versneller[@]}" >/dev/null
# The build runs its own tools (the SoundFont cutter); their leaks are not the program's.
ASAN_OPTIONS=detect_leaks=0 nice cmake --build "$MAP" --target duurproef -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# handle_abort: the watchdog's SIGABRT prints the main thread's stack.
export ASAN_OPTIONS=detect_leaks=1:handle_abort=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=0
stil=()
[ -n "${STIL:-}" ] && stil=(--stil)

set +e
nice timeout $((MINUTEN * 60 + 1200)) "$MAP/duurproef" --seconden $((MINUTEN * 60)) \
    --zaad "$ZAAD" "${stil[@]}" 2>&1 |
    grep --line-buffered -v '^This plugin does not support' | tee "$LOG"
uitslag=${PIPESTATUS[0]}
set -e
meldingen=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:|GEEN VOORTGANG' "$LOG" || true)
echo "duurproef: uitslag $uitslag, meldingen van de sanitizers of de waakhond: $meldingen"
[ "$uitslag" -eq 0 ] && [ "$meldingen" -eq 0 ]
