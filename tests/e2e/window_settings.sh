#!/usr/bin/env bash
# The window as the player left it, under Xvfb: a damaged stored size and a place on no display
# give the defaults and a log line; moving and resizing are stored once they settle; the next start
# opens there. Needs xvfb-run, xdotool and xwininfo; exits 77 (skipped) without them.
#   window_settings.sh MANEHOLT WORK
set -euo pipefail
maneholt=$1
work=$2
for tool in xvfb-run xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"

if [[ -z "${MH_IN_XVFB:-}" ]]; then
  MH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$@"
fi

prefs=$work/prefs.db
fail() { echo "FAIL: $*"; exit 1; }
set_int() { "$maneholt" prefs set-int "$1" "$2" --prefs "$prefs" >/dev/null; }
stored() { "$maneholt" prefs get "$1" --prefs "$prefs" 2>/dev/null || true; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y" "w"x"h}'; }

# Starts the game, waits for its window and sets $pid and $window.
start() {
  "$maneholt" --quiet --prefs "$prefs" --scene MainMenu --log "$work/$1.log" &
  pid=$!
  window=
  for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Maneholt$' 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no window"
  sleep 1
}
stop() { kill "$pid"; wait "$pid" || true; }

set_int WindowWidth 900
set_int WindowHeight 100
set_int WindowX 5000
set_int WindowY 40
start first
[[ "$(geometry "$window")" == "350,90 900x720" ]] || fail "first start at $(geometry "$window")"
grep -q 'Settings: "WindowHeight" is 100, outside 240..16384; using 720' "$work/first.log" || fail "no log line for the height"
grep -q 'is on no display; centring the window' "$work/first.log" || fail "no log line for the place"
xdotool windowmove "$window" 120 80
xdotool windowsize "$window" 1000 640
sleep 1.5
stop
for pair in WindowX=120 WindowY=80 WindowWidth=1000 WindowHeight=640; do
  [[ "$(stored "${pair%=*}")" == *"${pair#*=}"* ]] || fail "${pair%=*} stored as $(stored "${pair%=*}")"
done

start second
[[ "$(geometry "$window")" == "120,80 1000x640" ]] || fail "second start at $(geometry "$window")"
stop
echo "window settings kept"
