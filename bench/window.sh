#!/usr/bin/env bash
# The game in a real window under Xvfb, as a player starts it: how long the window stays empty before the title is
# drawn, and how much memory the game holds at the title, in a fight, with each menu open and late in the game.
# Prints one line a figure; memory is resident (VmRSS) and its peak so far (VmHWM), in MB. Fails when the median
# first frame takes longer than FIRST_FRAME_MS or a memory line is above MEMORY_MB, naming the line.
#
#   bench/window.sh [--busy] [BUILD_DIR] [LAUNCHES]
#
# --busy runs a busy loop on every second core that the bench may use (see taskset), as a phone's other apps would keep
# it busy; the loops end with the bench, and after BUSY_SECONDS at the latest.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../scripts/setup.sh"
install_missing "${WINDOW_BENCH_PACKAGES[@]}"

busy=false
if [[ ${1:-} == --busy ]]; then
    busy=true
    shift
fi
build=$(realpath "${1:-build}")
launches=${2:-5}
first_frame_ms=${FIRST_FRAME_MS:-500}
memory_mb=${MEMORY_MB:-200}
busy_seconds=${BUSY_SECONDS:-300}
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
game=0
loops=()
broken=()
Xvfb "$display" -screen 0 1400x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb "${loops[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

# The cores that this process may use, one a line.
cores() {
    local range
    for range in $(awk '/^Cpus_allowed_list/ { gsub(",", " ", $2); print $2 }' /proc/self/status); do
        seq "${range%-*}" "${range#*-}"
    done
}

if $busy; then
    for core in $(cores | awk 'NR % 2'); do
        taskset -c "$core" timeout "$busy_seconds" bash -c 'while :; do :; done' &
        loops+=($!)
    done
    echo "beside ${#loops[@]} busy loops, on $(cores | wc -l) cores"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

megabytes() { awk -v key="$2:" '$1 == key { printf "%d", $2 / 1024 }' "/proc/$1/status"; }
memory() {
    local rss peak
    rss=$(megabytes "$game" VmRSS)
    peak=$(megabytes "$game" VmHWM)
    echo "$1: rss $rss MB, peak $peak MB"
    ((peak <= memory_mb)) || broken+=("$1: peak $peak MB is above $memory_mb MB")
}

# Canvas units, which are the window's pixels at 1080x1920, from the top left.
click() {
    local window
    window=$(xdotool search --pid "$game" --onlyvisible | head -1)
    # The game takes a press where the pointer already is, so the pointer gets there first.
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}

# Each launch logs to a file of its own, so that the line of an earlier one is never taken for it.
launch() {
    log=$work/$(basename "$1").log
    "$build/tovrin" --data-dir "$1" --size 1080x1920 --language en >/dev/null 2>"$log" &
    game=$!
}

stop() {
    kill -TERM "$game"
    wait "$game" || true
}

# From the launch to the line that the game logs once its first frame, the title's, is presented.
frames=()
for ((i = 0; i < launches; ++i)); do
    start=$EPOCHREALTIME
    launch "$work/new$i"
    until grep -q "The first frame is up" "$log" 2>/dev/null; do sleep 0.002; done
    up=$EPOCHREALTIME
    frames+=("$(bc <<<"($up - $start) * 1000 / 1")")
    echo "first frame: ${frames[-1]} ms"
    stop
done
median=$(printf '%s\n' "${frames[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "first frame, median of $launches: $median ms"
((median <= first_frame_ms)) || broken+=("the median first frame, $median ms, is above $first_frame_ms ms")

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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

((${#broken[@]} == 0)) || { printf 'LIMIT BROKEN: %s\n' "${broken[@]}"; exit 1; }
