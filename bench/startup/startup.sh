#!/bin/sh
# Start-up time: process start to the first headless frame and exit, for the empty scene, the
# jungle and the main menu, each the median of RUNS runs (farm-bench, which also reports the peak
# memory of the process). With BASELINE, each scene runs alternately against that binary and the
# ratio is printed too, so a change is measured against the old binary in the same run.
#
#   bench/startup/startup.sh [BINARY] [RUNS] [BASELINE]
set -eu
binary=${1:-build/release/maneholt}
runs=${2:-11}
baseline=${3:-}
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
for scene in Empty Jungle MainMenu; do
  echo "== $scene"
  if [ -n "$baseline" ]; then
    farm-bench -n "$runs" --timeout 600 \
      --vs "$baseline --headless --quiet --frames 1 --scene $scene --prefs $prefs/b.db" -- \
      "$binary" --headless --quiet --frames 1 --scene "$scene" --prefs "$prefs/a.db"
  else
    farm-bench -n "$runs" --timeout 600 -- \
      "$binary" --headless --quiet --frames 1 --scene "$scene" --prefs "$prefs/a.db"
  fi
done
