#!/usr/bin/env bash
# Builds with warnings as errors and the address and undefined-behaviour sanitizers, checks the
# formatting and runs every test with no display and no sound card. --long adds the long runs.
# The build is optimised a little, as the sanitizers advise: the long journeys then take a minute,
# not six, and reports still name their lines.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh packages.txt test-packages.txt
long=0
for arg in "$@"; do
    case "$arg" in
        --long) long=1 ;;
        *) echo "test.sh: unknown option $arg" >&2; exit 2 ;;
    esac
done

echo "== formatting"
mapfile -t sources < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h')
clang-format-19 --dry-run --Werror "${sources[@]}"

echo "== build"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTJ_WERROR=ON -DTJ_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_C_COMPILER=clang-19 -DTJ_ONLY= \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" >/dev/null
cmake --build build-test

echo "== tests"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TJ_LONG=$long
ctest --test-dir build-test --output-on-failure -j "$(nproc)" --timeout 1200
