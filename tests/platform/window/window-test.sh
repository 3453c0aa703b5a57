#!/bin/bash
# Drives a real window on a virtual display with the mouse and the keyboard. Usage: window-test.sh PROBE
source "$(dirname "$0")/../../support/virtual-display.sh"
probe=$1

# Waits for the next line of the stream on descriptor 3 that is exactly $1.
expect() {
    local line
    while read -r -t 60 -u 3 line; do
        echo "$line"
        [[ $line == "$1" ]] && return
    done
    fail "no line '$1'"
}

exec 3< <(XDG_RUNTIME_DIR=$folder "$probe")
expect "There is no display to open a window on."

start_display
mkfifo "$folder/events"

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
