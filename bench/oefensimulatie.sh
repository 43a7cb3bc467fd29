#!/usr/bin/env bash
# The practice benchmark (bench/Oefensimulatie.cpp): simulated children practise one table
# 10 minutes a school day, once with the series' own draw and once with the practice chooser,
# and the table compares them. Runs at low priority; about a second per 100 children.
# Usage: bench/oefensimulatie.sh [children] [sessions] [table]     (default 200 10 7)
# PER_SESSIE=1 adds, after each session, how many sums are known the next day.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || ./setup.sh build
cmake --build build --target oefensimulatie > /dev/null
nice build/oefensimulatie "$@"
