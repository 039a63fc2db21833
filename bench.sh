#!/usr/bin/env bash
# Builds the benchmarks in Release and prints one line per measurement:
#   <name>: <ours> vs <reference> = <ratio>x
# then a summary: one line per missed goal ("MISSED error_log_add: 149.9x > 3x")
# and how many goals were met. Exits 1 when a goal was missed.
# Run it before a change to a measured path is merged; CI does not (timings on
# a shared machine are noisy).
set -euo pipefail
cd "$(dirname "$0")"

# The goals: the largest ratio each measured line may show. A line not listed
# is printed for information only.
goals=(
  error_log_add=3
  keyframe_store=3
  keyframe_apply=3
  project_load=1.5
  project_save=1.5
  command_list_fill=3
  clipboard_roundtrip=3
  debugger_grid=3
  multi_rotate=3
  layer_list_refresh=3
  layer_delete=3
  undo_step_goal=1
  undo_ring_memory=1
  undo_restore=1
  undo_restore_delete=1
  recovery_pause=1
)

./scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKON_BUILD_BENCH=ON -DVELKON_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j "$(nproc)"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for b in build/bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue # skip the build's *_autogen folders
  # A benchmark that fails still leaves the others to run; its goals count as missed.
  case "$b" in
  *_ui) xvfb-run -a -s "-screen 0 1920x1080x24" "$b" | tee -a "$out" || echo "FAILED $b" | tee -a "$out" ;;
  *) "$b" | tee -a "$out" || echo "FAILED $b" | tee -a "$out" ;;
  esac
done

echo
missed=0
met=0
for goal in "${goals[@]}"; do
  name=${goal%%=*}
  limit=${goal#*=}
  ratio=$(sed -n -E "s/^${name}: .* = ([0-9.]+)x\$/\\1/p" "$out" | tail -1)
  if [ -z "$ratio" ]; then
    echo "MISSED ${name}: no result"
    missed=$((missed + 1))
  elif awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }'; then
    met=$((met + 1))
  else
    echo "MISSED ${name}: ${ratio}x > ${limit}x"
    missed=$((missed + 1))
  fi
done
grep -h '^FAILED ' "$out" || true
echo "goals met: ${met} of ${#goals[@]}, missed: ${missed}"
[ "$missed" -eq 0 ]
