#!/bin/sh
# Runs a command in a display of its own: a fresh Xvfb that picks a free display number itself
# and says which on a pipe once it takes connections (-displayfd). Runs started at the same
# time, by one ctest -j or by several checkouts on one machine, never share or fight over a
# display, as xvfb-run -a can when two runs probe for the same free number at once.
#
# RunInXvfb.sh "SCREEN" COMMAND [ARGS...]   SCREEN as Xvfb's -screen 0 takes it, "1280x720x24"
# Exits with the command's exit code; 125 when no server could be started.
set -u
if [ $# -lt 2 ]; then
    echo "usage: RunInXvfb.sh SCREEN COMMAND [ARGS...]" >&2
    exit 125
fi
screen=$1
shift

dir=$(mktemp -d "${TMPDIR:-/tmp}/vexmoor-xvfb.XXXXXX") || exit 125
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mkfifo "$dir/display" || exit 125
# No TCP and no listening socket outside the abstract and /tmp/.X11-unix ones Xvfb makes; the
# server's own log goes beside the pipe and is shown when it fails to start.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
server=$!
# The read ends at the server's first line, or empty when it exits without one.
read -r number <"$dir/display" || number=
case "$number" in
    '' | *[!0-9]*)
        echo "RunInXvfb.sh: Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        exit 125
        ;;
esac

DISPLAY=":$number" "$@"
code=$?
exit "$code"
