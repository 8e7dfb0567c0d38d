#!/usr/bin/env bash
# Checks the sources. ctest runs all three checks.
#     scripts/lint.sh format | layers | tidy BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."

# only FILES MAY_INCLUDE: both are patterns for paths under src/.
only() {
    ! grep -rn '#include "' src | grep -E "^src/($1):" | grep -vE "#include \"($2)\""
}

# confined LIBRARY_HEADERS FILES
confined() {
    ! grep -rnE "#include <($1)" src | grep -vE "^src/($2):"
}

check_layers() {
    local file='[a-z0-9_]+\.(h|cpp)' status=0
    local engine="engine/$file" platform="platform/$file" state="shell/state/$file"
    local screens="shell/(online/)?$file" record="levelscene/record/$file" common="levelscene/common/$file"
    local packs="packs/(pack[1-4]/)?$file" generation
    only "$engine" "$engine" || status=1
    only "$platform" "$platform|$engine" || status=1
    only "$state" "$state|$engine" || status=1
    only "$screens" "$screens|$state|$engine" || status=1
    only "$record" "$record|$state|$engine" || status=1
    only "$common" "$common|$record|$state|$engine" || status=1
    for generation in "levelscene/first/$file" "levelscene/second/$file"; do
        only "$generation" "$generation|$common|$record|$state|$engine" || status=1
    done
    only "$packs" "$packs|levelscene/.*|$state|$engine" || status=1
    only "shell/startup/$file" "shell/.*|$packs|$engine" || status=1
    confined 'SDL|curl/' "$platform" || status=1
    confined 'nlohmann/' "shell/online/$file" || status=1
    confined 'box2d/|sqlite3' "$engine" || status=1
    ((status == 0)) || echo "These includes point the wrong way." >&2
    return "$status"
}

case ${1-} in
    format) find src tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror ;;
    layers) check_layers ;;
    # The levels hold no code to check.
    tidy) find src -name '*.cpp' -not -path 'src/packs/pack?/*' -print0 |
        xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$2" --quiet --extra-arg=-Wno-unknown-warning-option ;;
    *) echo "usage: $0 format | layers | tidy BUILD_FOLDER" >&2 && exit 2 ;;
esac
