#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The options are ctest's, as in -R Carousel.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure "$ROOT/build" -DKESTRUNE_TESTS=ON
cmake --build "$ROOT/build"
ctest --test-dir "$ROOT/build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
