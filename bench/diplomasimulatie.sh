#!/usr/bin/env bash
# The diploma benchmark (bench/Diplomasimulatie.cpp): simulated children who know tables 2, 5
# and 10 practise towards the small diploma mixed or table by table, then keep it (or not)
# for eight weeks. Runs at low priority.
# Usage: bench/diplomasimulatie.sh [children]     (default 200)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || ./setup.sh build
cmake --build build --target diplomasimulatie > /dev/null
nice build/diplomasimulatie "$@"
