#!/usr/bin/env bash
# keeps_running.sh SECONDS PROGRAM [ARGUMENTS...]: starts a program off screen, in a scratch home, and passes if it is
# still running when the time is up and has printed no warning of its templates or scripts on the way.
set -uo pipefail
seconds=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log="$home/stderr.txt"
ANNALS_HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen timeout "$seconds" "$@" 2>"$log" >/dev/null
status=$?
if ((status != 124)); then
    echo "$1 stopped by itself with status $status:"
    cat "$log"
    exit 1
fi
if grep -E '\.qml:|QML|TypeError|ReferenceError|Failure' "$log"; then
    echo "$1 printed warnings"
    exit 1
fi
echo "$1 ran for $seconds seconds"
