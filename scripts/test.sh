#!/usr/bin/env bash
# Builds Zoret with warnings as errors and runs every test (unit, pixel, golden screens, headless
# end-to-end, formatting and the platform seam), then builds it again with clang and runs them
# again under the address and undefined-behaviour sanitizers, together with a bounded run of each
# libFuzzer target from its committed seed corpus, and last builds it under the thread sanitizer
# and runs the threaded games.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test

jobs="$(nproc)"
for preset in ci sanitize tsan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
