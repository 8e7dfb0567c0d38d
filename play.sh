#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. The options are the game's: see ./play.sh --help.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing "${GAME_PACKAGES[@]}"
[[ -f $ROOT/build/build.ninja ]] || configure "$ROOT/build" -DKESTRUNE_TESTS=OFF
cmake --build "$ROOT/build" --target kestrune >&2
exec "$ROOT/build/kestrune" "$@"
