#!/usr/bin/env bash
# The bot with no upgrades on each level, as a player arriving there with the levels before it
# won and nothing bought: one fresh data folder a level and seed, the campaign's own line for
# that level (policy none, one try). Prints "seed level | tries | stars | lost | placed ...".
#
# Usage: tools/curve/bare-levels.sh BUILD_DIR "SEEDS" FIRST LAST [JOBS]
#   e.g. tools/curve/bare-levels.sh build "1 2 3 31 32" 6 40 3
set -u
# VEX_RESOURCES=DIR plays another copy of the resources (to try a table before it ships).
build=$(cd "$1" && pwd); seeds=$2; first=$3; last=$4; jobs=${5:-2}
out=$build/bare-levels
mkdir -p "$out"
run() {
    local seed=$1 level=$2 dir=$out/seed$1-level$2
    rm -rf "$dir" && mkdir -p "$dir"
    printf 'set-pref LastLevel %d\nrestart\ncampaign %d none 1\nquit\n' $((level - 1)) "$level" \
        > "$dir/bare.vxs"
    (cd "$dir" && "$build/vexmoor" --headless --data-dir data --seed "$seed" \
        --clock "2026-06-01 09:00:00" ${VEX_RESOURCES:+--resources "$VEX_RESOURCES"} --script bare.vxs 2>/dev/null | grep '^| [0-9]' |
        sed "s/^/$seed /")
}
export -f run
export VEX_RESOURCES=${VEX_RESOURCES:-}
export out build
for seed in $seeds; do
    for level in $(seq "$first" "$last"); do echo "$seed $level"; done
done | xargs -P "$jobs" -n 2 bash -c 'run "$0" "$1"' | sort -n -k1,1 -k3,3
