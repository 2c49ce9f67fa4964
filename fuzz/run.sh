#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn, several processes at once, on a corpus that lasts between
# runs. Usage: fuzz/run.sh [SECONDS_EACH] [PROCESSES] [TARGET...]   (defaults: 120, 4, every target)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

seconds=${1:-120}
processes=${2:-4}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save tables cloud rank_board remote_config label)

install_missing "${GAME_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz
ninja -C build-fuzz -j "$processes" fuzz-seeds "${targets[@]/#/fuzz_}"

# The installs that the targets start keep their folders in memory.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
for target in "${targets[@]}"; do
  corpus=build-fuzz/fuzz-corpus/$target
  findings=build-fuzz/fuzz-findings/$target
  mkdir -p "$corpus" "$findings"
  echo "Fuzzing $target for $seconds s"
  build-fuzz/fuzz_"$target" "$corpus" build-fuzz/fuzz-seeds/"$target" -fork="$processes" -ignore_crashes=1 -max_total_time="$seconds" \
    -timeout=10 -dict=fuzz/fuzz.dict -artifact_prefix="$findings"/ 2>&1 | tee build-fuzz/fuzz-findings/"$target".log | grep -E '^#|INFO: -fork|ERROR|SUMMARY|Done'
done
