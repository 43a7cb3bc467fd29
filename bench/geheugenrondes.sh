#!/usr/bin/env bash
# What a game screen leaves behind: for each game, rounds of opening it from the menu, playing
# it by random input and right moves, and closing it through its own menu; the heap in use
# after rounds 1, 5, 10 .. 50 and the growth after round 5. Blocks of 128 KiB and more are
# mapped on their own (as MALLOC_MMAP_THRESHOLD_=131072 does), so a freed picture leaves the
# figure at once. Offscreen, without sound; the driver is bench/Spelrondes.cpp.
# Usage: bench/geheugenrondes.sh [rounds] [steps per round] [seed]     (default 50, 40, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
RONDES=${1:-50}
STAPPEN=${2:-40}
ZAAD=${3:-1}
[ -f build/build.ninja ] || ./setup.sh build >/dev/null
nice cmake --build build --target spelrondes -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy nice build/spelrondes \
    --rondes "$RONDES" --stappen "$STAPPEN" --zaad "$ZAAD" 2>&1 |
    grep -v '^This plugin does not support'
