# shellcheck shell=bash
# Shared by play.sh and test.sh: the Debian packages, and how to install them and build.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev ca-certificates
    python3 librsvg2-bin fontconfig fonts-kaushanscript fonts-dejavu-core
    sox libsox-fmt-mp3 abcmidi fluidsynth timgm6mb-soundfont
    xfonts-base  # SDL writes its alerts in a font of the X server
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
    xvfb xauth xdotool libgl1-mesa-dri
    clang-format clang-tidy
)

install_missing() {
    if ! command -v apt-get > /dev/null; then
        echo "There is no apt here. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2> /dev/null | grep -x installed > /dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! sudo_works; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root, then run this again: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Whether sudo lets this user act as root: without a password, or with one asked on a terminal.
sudo_works() {
    command -v sudo > /dev/null || return 1
    sudo -n true 2> /dev/null && return 0
    { : < /dev/tty; } 2> /dev/null || return 1
    sudo -v 2> /dev/null
}

# configure FOLDER [cmake options]
configure() {
    local generator=()
    [[ -f $1/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$ROOT" -B "$1" "${generator[@]}" "${@:2}" --log-level=WARNING > /dev/null
}
