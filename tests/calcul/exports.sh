#!/bin/sh
# The engine library must export calculeAlcoolemie, with C linkage, and nothing else.
set -eu
exports=$(nm -D --defined-only "$1" | awk '{print $NF}')
if [ "$exports" != "calculeAlcoolemie" ]; then
    echo "unexpected exports of $1:"
    echo "$exports"
    exit 1
fi
