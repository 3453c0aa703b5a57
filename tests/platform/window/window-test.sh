#!/bin/bash
# Drives a real window on a virtual display with the mouse and the keyboard. Usage: window-test.sh PROBE
set -euo pipefail

probe=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

# Waits for the next line of the stream on descriptor 3 that is exactly $1.
expect() {
    local line
    while read -r -t 60 -u 3 line; do
        echo "$line"
        [[ $line == "$1" ]] && return
    done
    echo "FAILED: no line '$1'"
    exit 1
}

exec 3< <(XDG_RUNTIME_DIR=$folder "$probe")
expect "There is no display to open a window on."

mkfifo "$folder/display" "$folder/events"
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$folder/display" 2>/dev/null &
read -r number <"$folder/display"
export DISPLAY=:$number

"$probe" >"$folder/events" &
game=$!
exec 3<"$folder/events"
expect "running"
window=$(xdotool search --name '^Probe$' | tail -1)
xdotool windowfocus --sync "$window"

xdotool mousemove --window "$window" 100 54 mousedown 1
expect "down 100 800"
xdotool mousemove --window "$window" 200 154
expect "move 200 700"
xdotool mouseup 1
expect "up 200 700"
xdotool key Escape
expect "key 6"
xdotool key l
expect "text l"
expect "key 0"
xdotool key Return
expect "surface 480 854 RRRRRR.."

# Half as high: the picture is half as large, between two bars.
xdotool windowsize --sync "$window" 480 427
xdotool mousemove --window "$window" 170 27 click 1
expect "down 100 800"
xdotool key Return
expect "surface 480 427 ..RRR..."

xdotool windowunmap --sync "$window"
expect "background"
xdotool windowmap --sync "$window"
expect "foreground"

xdotool windowfocus --sync "$window" key End
wait "$game"
