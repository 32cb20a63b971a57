#!/bin/sh
# Start-up time of the empty scene, the jungle and the main menu; see startup.py for what it prints.
#
#   bench/startup/startup.sh [BINARY] [RUNS] [BASELINE] [CONTENT]
exec python3 "$(dirname "$0")/startup.py" "$@"
