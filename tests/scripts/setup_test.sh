#!/usr/bin/env bash
# Runs the package check of play.sh and test.sh as a user who is not root, with stand-ins for apt and sudo,
# so that nothing is installed. Each case names what sudo does, then what is missing.
set -euo pipefail
source_folder=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$source_folder/scripts/setup.sh" "$work/"
failures=0

# stand_in NAME BODY: a command of that name, in the only folder on the PATH.
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/$1"
    chmod 755 "$work/bin/$1"
}

# check CASE SUDO EXPECTED_STATUS PACKAGE... : sets $output and $calls; SUDO is the stand-in's body, or none.
check() {
    local name=$1 sudo=$2 expected=$3 status=0
    shift 3
    rm -rf "$work/bin" && mkdir "$work/bin"
    ln -s "$(command -v grep)" "$work/bin/grep"
    ln -s "$(command -v env)" "$work/bin/env"
    stand_in apt-get 'echo "$(id -u) apt-get $*" >> "$CALLS"'
    stand_in dpkg-query 'for last; do :; done; [ "$last" = present ] && echo installed'
    [[ $sudo == none ]] || stand_in sudo "$sudo"
    : > "$work/calls" && chmod 666 "$work/calls"

    local as_user=()
    ((EUID != 0)) || as_user=(/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups)
    output=$("${as_user[@]}" /usr/bin/env -i PATH="$work/bin" CALLS="$work/calls" /bin/bash -c \
        'set -euo pipefail; source "$0/setup.sh"; install_missing "$@"' "$work" "$@" 2>&1 < /dev/null) ||
        status=$?
    calls=$(< "$work/calls")
    ((status == expected)) || fail "$name: exit status $status, not $expected; it said: $output"
}

fail() {
    echo "$1"
    failures=$((failures + 1))
}

refused_sudo='echo "sudo: you are not in the sudoers file." >&2; exit 1'
password_sudo='[ "$1" = -n ] && echo "sudo: a password is required" >&2; exit 1'
working_sudo='[ "$1" = -n ] && shift; "$@"'

for case in "no sudo:none" "a refused sudo:$refused_sudo" "a sudo that wants a password:$password_sudo"; do
    name=${case%%:*}
    check "$name" "${case#*:}" 1 present gone lost
    lines=$(printf '%s\n' "$output" | grep -c .)
    [[ $output == *"Missing packages: gone lost"* ]] || fail "$name: it does not name what is missing: $output"
    [[ $output == *"apt-get install --no-install-recommends gone lost"* ]] ||
        fail "$name: it does not say how to install them: $output"
    ((lines <= 2)) || fail "$name: it says $lines lines: $output"
    [[ $output != *sudo:* ]] || fail "$name: it shows sudo's own words: $output"
    [[ -z $calls ]] || fail "$name: it ran apt-get: $calls"

    check "$name, nothing missing" "${case#*:}" 0 present
    [[ -z $output && -z $calls ]] || fail "$name, nothing missing: it said '$output' and ran '$calls'"
done

check "a working sudo" "$working_sudo" 0 present gone lost
[[ $calls == *"apt-get update"*"apt-get install -y --no-install-recommends gone lost" ]] ||
    fail "a working sudo: it ran '$calls'"

((failures == 0))
