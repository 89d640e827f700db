#!/usr/bin/env bash
# Prints one table of benchmark results from Google Benchmark JSON files (--benchmark_out):
# each benchmark's figure ("value" counter) against its goal ("goal"), their ratio, and
# whether the goal is met (lower is better unless the benchmark sets "higher_is_better").
# Usage: scripts/bench-summary.sh FILE.json...
set -euo pipefail
command -v jq >/dev/null || { echo "bench-summary: jq is needed to read the results" >&2; exit 2; }
printf '%-54s %12s %10s %8s %-5s %s\n' benchmark figure goal ratio met what
for f in "$@"; do
  jq -r '.benchmarks[] | select(.run_type != "aggregate") |
    [ .name,
      (if .error_occurred then "error" elif .value == null then "-" else (.value * 1000 | round / 1000 | tostring) end),
      (if .goal == null then "-" else (.goal * 1000 | round / 1000 | tostring) end),
      (if .value == null or .goal == null or .goal == 0 then "-" else (.value / .goal * 1000 | round / 1000 | tostring) end),
      (if .error_occurred then "FAIL" elif .value == null or .goal == null then "-"
       elif (.higher_is_better // 0) > 0 then (if .value >= .goal then "yes" else "no" end)
       else (if .value <= .goal then "yes" else "no" end) end),
      (if .error_occurred then .error_message else (.label // "") end) ] | @tsv' "$f" |
  while IFS=$'\t' read -r name value goal ratio met what; do
    printf '%-54s %12s %10s %8s %-5s %s\n' "$name" "$value" "$goal" "$ratio" "$met" "$what"
  done
done
