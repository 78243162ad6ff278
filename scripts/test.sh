#!/usr/bin/env bash
# Builds Zoret with warnings as errors and runs every test (unit, pixel, golden screens, headless
# end-to-end, formatting and the platform seam), then runs them again under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test

jobs="$(nproc)"
for preset in ci sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
