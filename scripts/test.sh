#!/usr/bin/env bash
# Builds Zoret with warnings as errors and runs every test (unit, pixel, golden screens, headless
# end-to-end, formatting, the platform seam, the installed files and the Debian package), then
# builds it again with clang and runs them again under the address and undefined-behaviour
# sanitizers, together with a bounded run of each libFuzzer target from its committed seed corpus,
# then builds it under the thread sanitizer and runs the threaded games. Last, the release
# configuration is built with warnings as errors under gcc and clang, so that every optimisation
# level is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test

jobs="$(nproc)"
for preset in ci sanitize tsan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done

for compiler in g++ clang++; do
  folder="build/release-werror-$compiler"
  cmake --preset release -B "$folder" -DZORET_WERROR=ON -DCMAKE_CXX_COMPILER="$compiler"
  cmake --build "$folder" -j "$jobs"
done
