#!/usr/bin/env bash
# Plays the boss fights that show the most at once, at the three screen shapes, and counts, frame by frame, how the
# numbers and bars break the fight's rules (the playtest's `breaches`, docs/playtest.md).
#
#   scripts/fight-sweep.sh [--language ko|en|ja] [--seed N] [--frames N] [--only NAME] [--show N] [--build DIR]
#
# Each fight is looked at in N frames (40 by default) 0.15 s apart. It prints a line for each fight and shape, with
# the frames and breaches counted and the first --show breaches (3 by default), and a total. Exits 1 when any fight
# breaks a rule. Needs jq.
set -euo pipefail

build=build language=en seed=1 frames=40 only="" show=3
while (($#)); do
    case $1 in
        --language) language=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --frames) frames=$2; shift 2 ;;
        --only) only=$2; shift 2 ;;
        --show) show=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        *) sed -n '2,9p' "$0" >&2; exit 2 ;;
    esac
done

boss_at() {
    printf '%s\n' "enter $1 {\"Now_Stage_Wave\":{\"ck\":3}}" 'wait 6' 'tap BtnClick_BossStart' 'wait 2'
}
dungeon() {
    printf '%s\n' 'enter 3550' 'wait 1' 'tap OnClickMenuTab(3)' 'wait 0.5' "tap $1" 'wait 3'
}
declare -A fights=(
    [stage-12]="$(printf '%s\n' 'enter 12' 'wait 15')"
    [stage-300]="$(boss_at 300)"
    [stage-1200]="$(boss_at 1200)"
    [stage-2400]="$(boss_at 2400)"
    [stage-3550]="$(boss_at 3550)"
    [waves-1]="$(printf '%s\n' 'enter 1' 'wait 2')"
    [waves-1200]="$(printf '%s\n' 'enter 1200' 'wait 3')"
    [waves-3550]="$(printf '%s\n' 'enter 3550' 'wait 3')"
    [gold-dungeon]="$(dungeon BtnClick_StartDunGold)"
    [boss-dungeon]="$(dungeon BtnClick_StartDunBoss)"
)
declare -A shapes=(
    [9:16]="--size 1080x1920"
    [3:4]="--size 1440x1920"
    [9:21]="--size 1080x2520 --notch 110 --gesture-bar 60"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total=0 failed=0
for fight in $(printf '%s\n' "${!fights[@]}" | sort); do
    [[ -z $only || $fight == "$only" ]] || continue
    for shape in 9:16 3:4 9:21; do
        # shellcheck disable=SC2086
        { echo "${fights[$fight]}"; for ((i = 0; i < frames; i++)); do echo 'wait 0.15'; echo breaches; done; } |
            "$build/playtest" --data-dir "$work/$fight-${shape/:/x}" --language "$language" --seed "$seed" ${shapes[$shape]} \
                2>/dev/null >"$work/answers"
        if jq -e 'select(.ok == false)' "$work/answers" >/dev/null; then
            echo "$fight $shape: $(jq -r 'select(.ok == false) | .error' "$work/answers" | head -1)"
            failed=1
            continue
        fi
        jq -r 'select(.breaches) | .breaches[]' "$work/answers" >"$work/breaches"
        count=$(wc -l <"$work/breaches")
        bad=$(jq -s '[.[] | select(.breaches and (.breaches | length) > 0)] | length' "$work/answers")
        printf '%-13s %-5s %3d breaches in %2d of %d frames\n' "$fight" "$shape" "$count" "$bad" "$frames"
        head -n "$show" "$work/breaches" | sed 's/^/    /'
        total=$((total + count))
    done
done
echo "total: $total breaches"
((total == 0 && failed == 0))
