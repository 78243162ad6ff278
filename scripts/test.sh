#!/usr/bin/env bash
# Builds Zoret with warnings as errors and runs every test (unit, pixel, headless end-to-end,
# formatting and the platform seam).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci
