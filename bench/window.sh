#!/usr/bin/env bash
# The game in a real window under Xvfb, as a player starts it: how long the window stays empty before the title is
# drawn, and how much memory the game holds at the title, in a fight, with each menu open and late in the game.
# Prints one line a figure; memory is resident (VmRSS) and its peak so far (VmHWM), in MB.
#
#   bench/window.sh [BUILD_DIR] [LAUNCHES]
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../scripts/setup.sh"
install_missing "${WINDOW_BENCH_PACKAGES[@]}"

build=$(realpath "${1:-build}")
launches=${2:-5}
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
game=0
Xvfb "$display" -screen 0 1400x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

megabytes() { awk -v key="$2:" '$1 == key { printf "%d", $2 / 1024 }' "/proc/$1/status"; }
memory() { echo "$1: rss $(megabytes "$game" VmRSS) MB, peak $(megabytes "$game" VmHWM) MB"; }

# Canvas units, which are the window's pixels at 1080x1920, from the top left.
click() {
    local window
    window=$(xdotool search --pid "$game" --onlyvisible | head -1)
    # The game takes a press where the pointer already is, so the pointer gets there first.
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}

launch() {
    "$build/tovrin" --data-dir "$1" --size 1080x1920 --language en >/dev/null 2>"$work/log" &
    game=$!
}

stop() {
    kill -TERM "$game"
    wait "$game" || true
}

# From the launch to the line that the game logs once its first frame, the title's, is presented.
for ((i = 0; i < launches; ++i)); do
    start=$EPOCHREALTIME
    launch "$work/new$i"
    until grep -q "The first frame is up" "$work/log"; do sleep 0.002; done
    up=$EPOCHREALTIME
    echo "first frame: $(bc <<<"($up - $start) * 1000 / 1") ms"
    stop
done

launch "$work/title"
sleep 5
memory "title, first launch"
stop

# The playtest driver makes a beginner's save and a veteran's that the window then opens.
printf '%s\n' enter 'wait 30' | "$build/playtest" --data-dir "$work/beginner" >/dev/null 2>&1
printf '%s\n' 'enter 2400' 'wait 5' | "$build/playtest" --data-dir "$work/veteran" >/dev/null 2>&1

launch "$work/beginner"
sleep 12
memory "fight, beginner"
stop

launch "$work/veteran"
sleep 12
memory "fight, stage 2400"
click 744 1332 # the idle reward's claim
sleep 2
# The tabs along the foot: skills, souls, dungeons, shop and the mage's; then the missions and the collection.
for spot in "323 1847" "540 1847" "756 1847" "971 1847" "108 1847" "79 178" "79 312"; do
    read -r x y <<<"$spot"
    click "$x" "$y"
    sleep 2
    memory "menu at $x,$y"
    [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/menu-$x-$y.png"
    [[ $x == 79 ]] && { xdotool key Escape; sleep 1; }
done
sleep 60
memory "stage 2400 after a minute more"
stop
