#!/usr/bin/env bash
# Runs one fuzz target for REELKEEP_FUZZ_SECONDS (default 10) over its corpus, which keeps
# what earlier runs found, seeded with the given folders. Prints the end of libFuzzer's
# report, and on a failure what it found.
# usage: run.sh <fuzz target> <corpus folder> [seed folder ...]
set -euo pipefail
target=$1
corpus=$2
shift 2
seconds=${REELKEEP_FUZZ_SECONDS:-10}
name=$(basename "$target")
mkdir -p "$corpus"
log="$corpus.log"
echo "== $name for ${seconds}s"
if ! ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$corpus/../$name-" "$corpus" "$@" 2>"$log"; then
  echo "$name found a failure:"
  tail -40 "$log"
  exit 1
fi
grep -E "stat::number_of_executed_units|Done" "$log" | tail -2
