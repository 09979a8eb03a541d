#!/usr/bin/env bash
# Starts the program's start-up N times (default 10) on the current display at a factor of its
# layout (default 1; 2.8125 is a 3840 x 2160 display, which the display must be as large as) and
# prints each time to the home screen drawn and peak memory, then the median time.
set -euo pipefail
outil=$(realpath "${1:-build/bin/bench_demarrage}")
fois=${2:-10}
export QT_SCALE_FACTOR=${3:-1}
cd "$(mktemp -d)"
for _ in $(seq "$fois"); do
  "$outil" "$(date +%s%N)"
done | sort -n -k1,1 | tee /dev/stderr | awk '{t[NR]=$1} END {print "median: " t[int((NR+1)/2)] " ms"}'
