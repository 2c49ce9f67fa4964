#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build release build
run_tests build
