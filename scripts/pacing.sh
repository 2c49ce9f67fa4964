#!/usr/bin/env bash
# Plays a new game with the bot and prints how its pace compares with the milestones the tables are tuned for.
# Each day the bot plays HOURS and is away for the rest, so the offline reward counts as it would for a player.
#
#   scripts/pacing.sh [--seed N]... [--days D] [--hours H] [--until STAGE] [--miser MINUTES] [--curve FILE]
#                     [--keep DIR] [--build DIR]
#   scripts/pacing.sh --report FILE...
#
# --seed may be given several times: each seed is a game of its own. --until ends a game once it reaches that stage.
# --miser also plays, that long, a player who buys nothing at all. --curve writes stage, minutes of play and day of
# every arrival of the first seed, tab-separated. --keep saves each seed's report as DIR/seed-N.json, and --report
# prints the milestones of saved ones. Needs jq.
set -euo pipefail

build=build days=1 hours=2 until=0 miser=0 curve="" keep=""
seeds=() reports=()
while (($#)); do
    case $1 in
        --seed) seeds+=("$2"); shift 2 ;;
        --days) days=$2; shift 2 ;;
        --hours) hours=$2; shift 2 ;;
        --until) until=$2; shift 2 ;;
        --miser) miser=$2; shift 2 ;;
        --curve) curve=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --report) shift; reports=("$@"); break ;;
        *) sed -n '2,14p' "$0" >&2; exit 2 ;;
    esac
done
command -v jq >/dev/null || { echo "pacing.sh needs jq" >&2; exit 2; }
# Answers the last JSON line of a game that is entered and then given the command.
play() {
    local seed=$1 command=$2
    printf '%s\n' enter "$command" |
        "$build/playtest" --data-dir "$work/$seed-${command%% *}" --seed "$seed" 2> >(grep --line-buffered "Pacing:" >&2) |
        tail -n 1
}

# The milestones from a pacing report, as "row<TAB>target<TAB>measured<TAB>verdict" lines.
milestones() {
    jq -r '
        def minutes: . / 60 | floor;
        def hhmm: "\(. / 3600 | floor) h \(. % 3600 / 60 | floor | tostring | if length < 2 then "0" + . else . end)";
        def day: . / 86400 | floor + 1;
        def at($stage): [.arrivals[] | select(.[0] >= $stage)][0];
        def holds: . as $r | [range(0; $r.arrivals | length) as $i | $r.arrivals[$i] as $a |
            ($r.arrivals[$i + 1] // [0, $r.play_s, $r.clock_s]) as $next |
            {stage: $a[0], play: ($next[1] - $a[1]), clock: ($next[2] - $a[2])}];
        def longest($from; $to; $by): [holds[] | select(.stage >= $from and .stage < $to)] | max_by(.[$by]);
        def verdict($ok): if $ok then "ok" else "MISSED" end;
        def row($name; $target; $value; $ok): "\($name)\t\($target)\t\($value)\t\(verdict($ok))";
        # A stage not reached is missed once the game has gone past the end of its window, and open until then.
        def reach($stage; $name; $target; $past; show; ok):
            at($stage) as $a |
            if $a == null then "\($name)\t\($target)\tnot reached\t\(if $past then "MISSED" else "open" end)"
            else row($name; $target; $a | show; $a | ok) end;

        (.first_upgrade_s as $s | row("first upgrade"; "<= 60 s";
            if $s == null then "never" else "\($s | floor) s" end; $s != null and $s <= 60)),
        reach(10; "stage 10"; "<= 15 min"; .play_s > 900; "\(.[1] | minutes) min"; .[1] <= 900),
        (.first_lost_boss_s as $s | row("first lost boss"; "<= 25 min";
            if $s == null then "never" else "\($s | minutes) min" end; $s != null and $s <= 1500)),
        reach(50; "stage 50"; "45-100 min"; .play_s > 6000; "\(.[1] | minutes) min"; .[1] >= 2700 and .[1] <= 6000),
        reach(200; "stage 200"; "4-8 h of play"; .play_s >= 28800; "\(.[1] | hhmm) (day \(.[2] | day))";
            .[1] >= 14400 and .[1] <= 28800),
        (if at(2) then longest(1; 200; "play") as $h |
            row("longest hold below 200"; "<= 20 min of play"; "stage \($h.stage): \($h.play | minutes) min";
                $h.play <= 1200) else empty end),
        reach(811; "towers (811)"; "day 7-14"; (.clock_s | day) >= 14; "day \(.[2] | day), \(.[1] | hhmm) of play";
            (.[2] | day) >= 7 and (.[2] | day) <= 14),
        reach(2002; "last unlock (2002)"; "day 30-60"; (.clock_s | day) >= 60;
            "day \(.[2] | day), \(.[1] | hhmm) of play"; (.[2] | day) >= 30 and (.[2] | day) <= 60),
        (if at(201) then longest(200; 2002; "clock") as $h |
            row("longest hold 200-2001"; "<= 2 days"; "stage \($h.stage): \($h.clock / 3600 | floor) h";
                $h.clock <= 172800) else empty end),
        "end\t\t\(.arrivals[-1][0]) after \(.play_s | hhmm) of play, day \(.clock_s | day)\t"'
}

show() { milestones | column -t -s $'\t' | sed 's/^/  /'; }

if ((${#reports[@]})); then
    for file in "${reports[@]}"; do
        echo "$file"
        show <"$file"
    done
    exit 0
fi

((${#seeds[@]})) || seeds=(1)
work=$(mktemp -d "${TMPDIR:-/tmp}/pacing.XXXXXX")
trap 'rm -rf "$work"' EXIT
[[ -z $keep ]] || mkdir -p "$keep"
for seed in "${seeds[@]}"; do
    report=$(play "$seed" "pace $days $hours $until")
    echo "seed $seed: $days day(s) of $hours h"
    jq -e .ok <<<"$report" >/dev/null || { echo "  failed: $report" >&2; exit 1; }
    [[ -z $keep ]] || echo "$report" >"$keep/seed-$seed.json"
    show <<<"$report"
    if [[ -n $curve ]]; then
        jq -r '.arrivals[] | "\(.[0])\t\(.[1] / 60 | floor)\t\(.[2] / 86400 | floor + 1)"' <<<"$report" >"$curve"
        curve=""
    fi
done

if ((miser > 0)); then
    for seed in "${seeds[@]}"; do
        stage=$(play "$seed" "bot $miser miser" | jq .stage)
        verdict=MISSED && ((stage < 15)) && verdict=ok
        echo "seed $seed: a player who buys nothing at all, $miser min: stage $stage (target: stuck before 15) $verdict"
    done
fi
