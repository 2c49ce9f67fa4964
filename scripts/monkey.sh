#!/usr/bin/env bash
# The monkey by hand: scripts/monkey.sh [FIRST_SEED] [RUNS] [ACTIONS] [PLAYTEST]. Each run plays ACTIONS from its own
# seed on a new, middle or late save, on one of the three platforms, in one of the three languages, four at a time,
# and prints one line: seed, stage, platform, language, actions run, relaunches and the fault (empty when none).
set -euo pipefail
first=${1:-1} runs=${2:-100} actions=${3:-2000}
playtest=$(readlink -f "${4:-$(dirname "$(readlink -f "$0")")/../build/playtest}")
folder=$(mktemp -d "${TMPDIR:-/tmp}/monkey.XXXXXX")
trap 'rm -rf "$folder"' EXIT

run() {
  local seed=$1 stage=$2 platform=$3 language=$4 enter=enter answer
  [ "$stage" = 0 ] || enter="enter $stage"
  answer=$(printf '%s\n' "$enter" "monkey $actions $seed" |
    "$playtest" --data-dir "$folder/$seed" --seed "$seed" --platform "$platform" --language "$language" 2>/dev/null |
    tail -n 1)
  rm -rf "${folder:?}/$seed"
  echo "$seed $stage $platform $language $(grep -o '"actions":[0-9]*,"relaunches":[0-9]*,"fault":"[^"]*"' <<<"$answer" || echo "$answer")"
}
export -f run
export actions playtest folder

stages=(0 0 150 300 800 2400) platforms=(desktop android ios) languages=(ko en ja)
for ((seed = first; seed < first + runs; seed++)); do
  echo "$seed ${stages[seed % 6]} ${platforms[seed % 3]} ${languages[seed / 3 % 3]}"
done | xargs -P 4 -L 1 bash -c 'run "$@"' _
