# Sourced by the tests that open a real window. It makes $folder, and when the test ends it removes that and stops the
# test's background jobs.
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# start_display [WxH]: a screen of that size, 1280x1024 by default.
start_display() {
    local number
    mkfifo "$folder/display"
    Xvfb -displayfd 1 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset >"$folder/display" 2>/dev/null &
    read -r number <"$folder/display"
    export DISPLAY=:$number
}
