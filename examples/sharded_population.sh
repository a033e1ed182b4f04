#!/usr/bin/env bash
# A binary population too large for one core: evolve it in shards with GNU parallel, join their
# histories and take a census. Needs the programs on PATH, and works in the current folder.
#
# usage: sharded_population.sh [SHARDS [BINARIES_PER_SHARD]]
set -euo pipefail

shards=${1:-8}
export per_shard=${2:-100000}

# Duet appends to Duet.data in its working folder, so every shard gets a fresh folder. It also gets
# its own seed (-s) and its own range of binary numbers (-N), by which histories are told apart.
evolve_shard() {
    mkdir "shard-$1" && cd "shard-$1" &&
        Duet -R -n "$per_shard" -m 1 -T 13500 -s "$1" -N $((($1 - 1) * per_shard)) \
            >summary.txt 2>diagnostics.log
}
export -f evolve_shard

seq "$shards" | parallel --halt now,fail=1 evolve_shard

for shard in $(seq "$shards"); do cat "shard-$shard/Duet.data"; done >population.data
hist_snapshot -N -t 10000 <population.data 2>&1 | tee census.txt
