#!/usr/bin/env bash
# Two builds of the program compared at --simulate's speed on one core: the first and the second
# in turn, PAIRS times, each playing GAMES games on one thread pinned to processor CORE. Each pair
# meets the same moment of a busy host, so the ratio of a pair holds far better than the speeds
# themselves. Prints every pair, then the median speed of each build and the median ratio.
#   bench/simulate_pairs.sh FIRST_ZORET SECOND_ZORET [PAIRS] [CORE] [GAMES]
set -euo pipefail
first="${1:?usage: $0 FIRST_ZORET SECOND_ZORET [PAIRS] [CORE] [GAMES]}"
second="${2:?usage: $0 FIRST_ZORET SECOND_ZORET [PAIRS] [CORE] [GAMES]}"
pairs="${3:-9}"
core="${4:-1}"
games="${5:-9999}"
for program in "$first" "$second"; do
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
done

# Games per second of one run.
speed() {
  taskset -c "$core" "$1" --simulate "$games" --jobs 1 | sed -n 's/^Speed: \([0-9]*\) games.*/\1/p'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

firsts=()
seconds=()
ratios=()
echo "pair first second second/first"
for n in $(seq "$pairs"); do
  a="$(speed "$first")"
  b="$(speed "$second")"
  ratio="$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b / a }')"
  echo "$n $a $b $ratio"
  firsts+=("$a")
  seconds+=("$b")
  ratios+=("$ratio")
done
echo "median: first $(printf '%s\n' "${firsts[@]}" | median), second" \
  "$(printf '%s\n' "${seconds[@]}" | median), second/first $(printf '%s\n' "${ratios[@]}" | median)"
