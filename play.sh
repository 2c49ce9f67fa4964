#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on: try --help.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")
source "$project/scripts/setup.sh"

install_missing "${GAME_PACKAGES[@]}"
(cd "$project" && build release build tovrin playtest)
exec "$project/build/tovrin" "$@"
