#!/bin/sh
# Frame time of simulation plus rendering at 1280 x 720 under a virtual X server (Mesa's software
# renderer unless a GPU driver is at hand): steps and draws FRAMES frames at a fixed 1/60 s and
# prints the median, the 90th percentile and the slowest frame.
#
#   bench/render/frame_time.sh [BINARY] [SCENE] [FRAMES]
set -eu
binary=${1:-build/release/maneholt}
scene=${2:-}
frames=${3:-600}
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
if [ -z "$scene" ]; then set -- ; else set -- --scene "$scene"; fi
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$binary" --bench-frames "$frames" --quiet --prefs "$prefs/prefs.db" "$@"
