#!/usr/bin/env bash
# The campaign under several seeds side by side (as `make campaign`, without the build), each in
# a fresh data folder; prints each seed's table and then one summary line a seed: the levels
# that took more than one try and the levels not won clean (three stars, no unit lost).
#
# Usage: tools/curve/campaigns.sh BUILD_DIR POLICY "SEEDS" [LAST [JOBS]]
#   e.g. tools/curve/campaigns.sh build rifleman "11 12 13" 40 3
set -u
# VEX_RESOURCES=DIR plays another copy of the resources (to try a table before it ships).
build=$(cd "$1" && pwd); policy=$2; seeds=$3; last=${4:-40}; jobs=${5:-2}
run() {
    local seed=$1 dir=$build/campaign-seed$1-$policy
    rm -rf "$dir" && mkdir -p "$dir"
    printf 'campaign %d %s\nquit\n' "$last" "$policy" > "$dir/campaign.vxs"
    (cd "$dir" && "$build/vexmoor" --headless --data-dir data --seed "$seed" \
        --clock "2026-06-01 09:00:00" ${VEX_RESOURCES:+--resources "$VEX_RESOURCES"} --script campaign.vxs 2>"$dir/stderr.txt" |
        grep '^|' > "$dir/table.md")
}
export -f run
export VEX_RESOURCES=${VEX_RESOURCES:-}
export build policy last
printf '%s\n' $seeds | xargs -P "$jobs" -I{} bash -c 'run {}'
for seed in $seeds; do
    table=$build/campaign-seed$seed-$policy/table.md
    echo "## seed $seed, policy $policy"
    cat "$table"
done
for seed in $seeds; do
    table=$build/campaign-seed$seed-$policy/table.md
    awk -F'|' -v seed="$seed" '$2+0 > 0 {
            l = $2 + 0; t = $3 + 0; s = $4; gsub(/ /, "", s); lost = $5 + 0; n = l
            if (t > 1) retry = retry " " l "(" t ")"
            if (!(s == "3" || s == "end") || lost > 0) unclean = unclean " " l
        }
        END { printf "seed %s: reached %d; retries:%s; not clean:%s\n", seed, n, retry, unclean }' \
        "$table"
done
