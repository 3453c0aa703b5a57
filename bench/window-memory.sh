#!/bin/bash
# The peak resident memory of the game in a real window along a whole session: boot, cover, level map, a level, the
# hangar, the shop and a boss fight, beside that of a bare GL window of the same size. The driver first walks the same
# route on the same save, which sees the day's offers and tutorials off and tells where each tap lands; then the game
# plays it in real time on a virtual display, tapped by xdotool.
#
# Usage: bench/window-memory.sh [WxH [BATTLES]]   (480x854, 0). With BATTLES, that many more short levels follow, and
# the memory after the fifth and after the last is shown. Set SHOTS=DIR to keep a screenshot of each screen (this needs
# ImageMagick's import). Builds what it needs into build/.
source "$(dirname "$0")/../tests/support/virtual-display.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-480x854} battles=${2:-0}
width=${size%x*} height=${size#*x}
build=$root/build
cmake --build "$build" --target freshjet freshjet-drive window-probe pack-data >/dev/null
export XDG_DATA_HOME=$folder/home XDG_RUNTIME_DIR=$folder
saves=$folder/save

# Seconds of real time. The driver's walk flies as long, in frames at 60 a second.
BOOT=8 SCENE=4 POPUP=2 FLIGHT=20 BOSS_FLIGHT=12 SHORT_FLIGHT=5

# The player: past level 12 with a strong plane, the hangar and the props already shown, today's sign-in done.
day=$(date +%Y-%m-%dT%H:%M:%S)
today_key="$(($(date +%Y) - 1900))Y_$(($(date +%-m) - 1))M_$(date +%-d)D_everyDay"
player="set showteach 1
set $today_key 1
set showsignintoday 1
set everyotherdaypropsub 1
set normallevel 12
set planepowerlevel0 10
set planelevellimit0 9
set bestairid 3
set prakingairid 3
set propteachlevel 100000000000111000000"

# The route as the driver walks it; each `tap` is also printed as a place for the window.
route="wait cover
tap cover bt2
wait interface
tap item_2 bt1#6
wait gamein
tap gamein bt11
wait battle_ui
frames $((FLIGHT * 60))
expect form battle_ui
back
wait pause
tap pause bt2
wait interface
tap interface or43
wait wingman
tap wingman or14
wait interface
tap interface or26
wait shop
back
wait interface
tap interface bt3
frames 15
tap boss bt6
wait gamein
tap gamein bt11
wait battle_ui
frames $((BOSS_FLIGHT * 60))
expect form battle_ui
back
wait pause
tap pause bt2
wait interface
tap interface bt1
frames 15"

# Each tap of the route, as the window's pixels.
places() {
    sed -E 's/^tap (.*)$/print place \1\ntap \1/' <<<"$player
$route" |
        "$build/freshjet-drive" --clock "$day" --save-dir "$saves" --size "$size" - | grep -E '^[0-9]+ [0-9]+$' |
        awk -v w="$width" -v h="$height" '{
            scale = w / h > 480 / 854 ? h / 854 : w / 480
            printf "%d %d\n", $1 * scale, $2 * scale }'
}

kilobytes() {
    awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"
}

note() {
    printf '%-12s %4d MB now, %4d MB at most\n' "$1" $(($(kilobytes "$game" VmRSS) / 1024)) \
        $(($(kilobytes "$game" VmHWM) / 1024))
    [[ -z ${SHOTS:-} ]] || import -window "$window" "$SHOTS/$1.png"
}

tap_next() {
    local x y
    read -r x y <&4 || fail "the route has no more taps"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "$1"
}

back_key() {
    xdotool key --window "$window" Escape
    sleep "$1"
}

bare_window() {
    "$build/window-probe" >/dev/null &
    local probe=$! bare
    bare=$(timeout 60 xdotool search --sync --onlyvisible --name '^Probe$' | tail -1)
    xdotool windowsize --sync "$bare" "$width" "$height"
    sleep "$SCENE"
    echo "bare window  $(($(kilobytes "$probe" VmHWM) / 1024)) MB at most"
    kill "$probe"
    wait "$probe" 2>/dev/null || true
}

# A short level from the map and back, for the long run.
short_level() {
    xdotool mousemove --window "$window" "${level[@]}" click 1
    sleep "$POPUP"
    xdotool mousemove --window "$window" "${start[@]}" click 1
    sleep $((SCENE + SHORT_FLIGHT))
    back_key "$POPUP"
    xdotool mousemove --window "$window" "${quit[@]}" click 1
    sleep "$SCENE"
}

places >"$folder/places" || fail "the driver could not walk the route"
mapfile -t taps <"$folder/places"
# Room for a window of any size that a phone has.
start_display 2048x2048
bare_window

"$build/freshjet" --save-dir "$saves" --size "$size" >/dev/null &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^FreshJet$' | tail -1)
exec 4<"$folder/places"
sleep "$BOOT"
note cover
tap_next "$SCENE"
note "level map"
tap_next "$POPUP"
tap_next $((SCENE + FLIGHT))
note level
back_key "$POPUP"
tap_next "$SCENE"
tap_next "$SCENE"
note hangar
tap_next "$SCENE"
tap_next "$POPUP"
note shop
back_key "$POPUP"
tap_next "$POPUP"
tap_next "$POPUP"
tap_next $((SCENE + BOSS_FLIGHT))
note boss
back_key "$POPUP"
tap_next "$SCENE"
note "map again"
tap_next "$POPUP"

read -ra level <<<"${taps[1]}"
read -ra start <<<"${taps[2]}"
read -ra quit <<<"${taps[3]}"
for ((battle = 1; battle <= battles; ++battle)); do
    short_level
    ((battle == 5 || battle == battles)) && note "battles $battle"
done
echo "whole session $(($(kilobytes "$game" VmHWM) / 1024)) MB at most, at $size"
kill "$game"
wait "$game" 2>/dev/null || true
