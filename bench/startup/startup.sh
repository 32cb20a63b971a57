#!/bin/sh
# Start-up time: process start to the first headless frame and exit, for the empty scene, the
# jungle and the main menu, each the median of RUNS runs (farm-bench, which also reports the peak
# memory of the process). With BASELINE, each scene runs alternately against that binary and the
# ratio is printed too, so a change is measured against the old binary in the same run.
#
# CONTENT names a content directory for both (the baseline's, when the content moved on since).
#
#   bench/startup/startup.sh [BINARY] [RUNS] [BASELINE] [CONTENT]
set -eu
binary=${1:-build/release/maneholt}
runs=${2:-11}
baseline=${3:-}
content=${4:-}
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
extra=""
if [ -n "$content" ]; then extra="--content $content"; fi
for scene in Empty Jungle MainMenu; do
  echo "== $scene"
  # A scene that fails to load would time only the failure.
  "$binary" --headless --quiet --frames 1 --scene "$scene" --prefs "$prefs/check.db" $extra >/dev/null 2>&1 ||
    echo "warning: $scene does not run cleanly with $binary"
  if [ -n "$baseline" ]; then
    farm-bench -n "$runs" --timeout 600 \
      --vs "$baseline --headless --quiet --frames 1 --scene $scene --prefs $prefs/b.db $extra" -- \
      "$binary" --headless --quiet --frames 1 --scene "$scene" --prefs "$prefs/a.db" $extra
  else
    farm-bench -n "$runs" --timeout 600 -- \
      "$binary" --headless --quiet --frames 1 --scene "$scene" --prefs "$prefs/a.db" $extra
  fi
done
