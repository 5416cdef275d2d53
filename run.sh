#!/usr/bin/env bash
# Builds the game optimised into build/ and starts it. --build-only stops after the build.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
build_only=0
args=()
for arg in "$@"; do
    if [ "$arg" = "--build-only" ]; then build_only=1; else args+=("$arg"); fi
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_C_COMPILER=clang-19 -DTJ_ONLY= >/dev/null
cmake --build build
[ "$build_only" -eq 1 ] && exit 0
exec ./build/tasty-jumble "${args[@]}"
