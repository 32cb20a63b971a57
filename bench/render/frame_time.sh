#!/bin/sh
# Frame time of simulation plus rendering at 1280 x 720 under a virtual X server (Mesa's software
# renderer unless a GPU driver is at hand): steps and draws FRAMES frames at a fixed 1/60 s and
# reports the median and 95th percentile, once up to the finished picture ("drawn") and once up to
# the end of the buffer swap ("with swap"), and the median CPU time of all the process's threads per
# frame ("cpu", the software renderer's threads included: what a frame costs whatever else the
# machine is doing, so the figure to compare on a busy machine). Each run is made on two cores (taskset -c 0,1 with
# LP_NUM_THREADS=2, a small laptop) and on all cores. CORES names the two cores of the small
# laptop (default 0,1): on a shared machine, a pair that no other pinned run uses.
#
# With BASELINE, each round runs that binary right after BINARY in the same set-up, so the two are
# compared on a machine whose load changes; the last lines give the median over ROUNDS rounds of each
# figure and the ratio new / baseline. CONTENT names a content directory for both (the baseline's,
# when the content moved on since).
#
#   bench/render/frame_time.sh [BINARY] [SCENE] [FRAMES] [BASELINE] [ROUNDS] [CONTENT]
set -eu
binary=${1:-build/release/maneholt}
scene=${2:-Jungle}
frames=${3:-600}
baseline=${4:-}
rounds=${5:-3}
content=${6:-}
pair=${CORES:-0,1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "drawn-median drawn-p95 swap-median swap-p95 cpu-median".
run() {
  cores=$1
  shift
  if [ "$cores" = 2 ]; then set -- env LP_NUM_THREADS=2 taskset -c "$pair" "$@"; fi
  if [ -n "$content" ]; then set -- "$@" --content "$content"; fi
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$@" --bench-frames "$frames" --quiet --prefs "$work/prefs.db" --scene "$scene" >"$work/out" 2>&1 || {
    cat "$work/out" >&2
    echo "frame_time.sh: the run failed" >&2
    exit 1
  }
  awk '/^  drawn/ { d = $3; dp = $6 } /^  with swap/ { s = $4; sp = $7 } /^  cpu/ { c = $3 } END { print d, dp, s, sp, c }' \
    "$work/out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for cores in 2 all; do
  : >"$work/new.$cores"
  : >"$work/base.$cores"
  i=0
  while [ "$i" -lt "$rounds" ]; do
    i=$((i + 1))
    run "$cores" "$binary" >>"$work/new.$cores"
    grep 'last frame' "$work/out" >"$work/counts" || true
    echo "$cores cores, round $i, new:      $(tail -n 1 "$work/new.$cores")  (drawn median p95, with swap median p95, cpu median, ms)"
    if [ -n "$baseline" ]; then
      run "$cores" "$baseline" >>"$work/base.$cores"
      echo "$cores cores, round $i, baseline: $(tail -n 1 "$work/base.$cores")"
    fi
  done
done

echo "== \"$scene\", $frames frames, median of $rounds rounds (ms)"
if [ -s "$work/counts" ]; then echo "new binary, $(sed 's/^ *//' "$work/counts")"; fi
printf '%-10s %-9s %14s %11s %18s %15s %11s\n' cores binary "drawn median" "drawn p95" "with swap median" "with swap p95" \
  "cpu median"
for cores in 2 all; do
  for which in new base; do
    [ -s "$work/$which.$cores" ] || continue
    set --
    for column in 1 2 3 4 5; do set -- "$@" "$(cut -d ' ' -f "$column" "$work/$which.$cores" | median)"; done
    printf '%-10s %-9s %14s %11s %18s %15s %11s\n' "$cores" "$which" "$@"
    echo "$@" >"$work/summary.$which.$cores"
  done
  if [ -s "$work/summary.base.$cores" ]; then
    # Ten numbers: the new binary's five figures, then the baseline's. A baseline built before the
    # cpu line existed has no fifth figure: its ratio shows as "-".
    read -r n1 n2 n3 n4 n5 <"$work/summary.new.$cores"
    read -r b1 b2 b3 b4 b5 <"$work/summary.base.$cores"
    cpu=-
    if [ -n "${n5:-}" ] && [ -n "${b5:-}" ]; then cpu=$(printf '%.2f' "$(echo "$n5 / $b5" | bc -l)"); fi
    printf '%-10s %-9s %14.2f %11.2f %18.2f %15.2f %11s\n' "$cores" "new/base" "$(echo "$n1 / $b1" | bc -l)" \
      "$(echo "$n2 / $b2" | bc -l)" "$(echo "$n3 / $b3" | bc -l)" "$(echo "$n4 / $b4" | bc -l)" "$cpu"
  fi
done
