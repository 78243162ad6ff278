#!/usr/bin/env bash
# The advisor's strength: --simulate --advisor over a range of seeds, in chunks so that a long run
# can be watched and its figures so far read at any moment. Prints, after each chunk and at the
# end, the advisor's wins with their 95% (Wilson) interval, the stalled games, and the CPU time
# the games took. BUDGET may be a list, such as 250,500,1000,2000,4000: each budget is run over
# the same seeds in turn, in the order given.
#   bench/advisor_strength.sh ZORET PLAYERS FIRST_SEED LAST_SEED [BUDGET[,BUDGET...]] [JOBS] [CHUNK]
set -euo pipefail
zoret="${1:?usage: $0 ZORET PLAYERS FIRST_SEED LAST_SEED [BUDGET[,BUDGET...]] [JOBS] [CHUNK]}"
players="${2:?players}"
first="${3:?first seed}"
last="${4:?last seed}"
budgets="${5:-1000}"
jobs="${6:-8}"
chunk="${7:-50}"
[ -x "$zoret" ] || { echo "no program at $zoret" >&2; exit 2; }

# One budget over the seeds first to last.
measure() {
  local budget="$1" wins=0 games=0 stalled=0 cpu=0 seed="$first" n report won unfinished used
  while [ "$seed" -le "$last" ]; do
    n=$(( last - seed + 1 < chunk ? last - seed + 1 : chunk ))
    report="$( { /usr/bin/time -f 'cpu %U %S' "$zoret" --simulate "$n" --seed "$seed" \
        --players "$players" --advisor --advisor-budget "$budget" --jobs "$jobs"; } 2>&1 )"
    won="$(sed -n 's/^Player 1 (autoplayed): won \([0-9]*\) of.*/\1/p' <<<"$report")"
    unfinished="$(sed -n 's/^Unfinished: \([0-9]*\) of.*/\1/p' <<<"$report")"
    used="$(sed -n 's/^cpu \([0-9.]*\) \([0-9.]*\)$/\1 \2/p' <<<"$report" | awk '{ print $1 + $2 }')"
    wins=$(( wins + won ))
    stalled=$(( stalled + unfinished ))
    games=$(( games + n ))
    cpu="$(awk -v a="$cpu" -v b="$used" 'BEGIN { print a + b }')"
    awk -v w="$wins" -v n="$games" -v s="$stalled" -v c="$cpu" -v p="$players" -v b="$budget" \
        -v f="$first" -v l="$(( seed + n - 1 ))" 'BEGIN {
      z = 1.96; q = w / n
      centre = (q + z * z / (2 * n)) / (1 + z * z / n)
      half = z * sqrt(q * (1 - q) / n + z * z / (4 * n * n)) / (1 + z * z / n)
      printf "players %d budget %d seeds %d-%d: won %d of %d (%.1f%%, 95%% %.1f%% to %.1f%%), stalled %d, CPU %.0f s (%.1f s a game)\n",
        p, b, f, l, w, n, 100 * q, 100 * (centre - half), 100 * (centre + half), s, c, c / n
    }'
    seed=$(( seed + n ))
  done
}

IFS=, read -r -a budgetList <<<"$budgets"
for budget in "${budgetList[@]}"; do
  measure "$budget"
done
