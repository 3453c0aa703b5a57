#!/bin/bash
# Runs the real program as a user does. Usage: program-test.sh options|window|replay GAME DRIVER PACK
source "$(dirname "$0")/../support/virtual-display.sh"
game=$2 driver=$3 pack=$4
export XDG_DATA_HOME=$folder/home XDG_RUNTIME_DIR=$folder LC_ALL=C
cd "$folder"

# refuses REASON COMMAND...: the command ends by itself with an error status, and one line that holds the reason.
refuses() {
    local reason=$1 output status=0
    shift
    output=$(timeout 60 "$@" 2>&1) || status=$?
    ((status > 0 && status < 124)) || fail "status $status from: $*"
    [[ $output == *"$reason"* && $output != *$'\n'* ]] || fail "expected one line with '$reason', not: $output"
}

options() {
    local help option size
    help=$("$game" --help)
    for option in "--data DIR" "--save-dir DIR" "--settings FILE" "--size WxH" --version; do
        [[ $help == *"$option"* ]] || fail "the help lacks $option"
    done
    [[ $("$game" --version) =~ ^FreshJet\ [0-9.]+$ ]] || fail "no version"

    refuses --fullscreen "$game" --fullscreen
    refuses --data "$game" --data
    for size in 480 480x 480x854x2 0x0 -480x854 99999999999x854; do
        refuses "expected WxH" "$game" --size=$size
    done
    refuses "nowhere is not a data pack" "$game" --data nowhere
    refuses "is not a data pack" "$game" --data .
    refuses "no such file" "$game" --settings none.json
    refuses "settings .: it is a folder" "$game" --settings .
    echo '{"host": {"pay": 3}}' >wrong.json
    refuses '"pay" must be' "$game" --settings wrong.json
    refuses "Cannot make the save folder" "$game" --save-dir wrong.json/saves
    echo '{"desktop": {"font": "none.ttf"}}' >no-font.json
    refuses "there is no font file none.ttf" "$game" --settings no-font.json
    echo junk >junk.ttf
    echo '{"desktop": {"font": "junk.ttf"}}' >junk-font.json
    refuses "The font junk.ttf cannot be read" "$game" --settings junk-font.json
    refuses "There is no font for the texts: install fonts-wqy-microhei" env XDG_DATA_DIRS="$folder" "$game"
    ln -s nowhere dangling
    refuses "save folder dangling/saves: $folder/dangling is a symbolic link to nowhere, which is not there" \
        "$game" --save-dir dangling/saves
    mkdir -p blocked/save.db
    refuses "Cannot open the save $folder/blocked/save.db: unable to open database file; --save-dir chooses another" \
        "$driver" --save-dir blocked /dev/null
    too_long_for_a_save
    addresses_are_folders
    newer_and_damaged_saves
    echo '{"game": {"rankUrl": "http://[::1]:99999"}}' >port.json
    refuses '"rankUrl" must be an http or https address, with a port from 1 to 65535' "$game" --settings port.json
    mkdir beside
    echo junk >beside/settings.json
    refuses "beside/settings.json: it is not a JSON object" "$game" --save-dir beside
    damaged_layouts
    refuses "no display" env XDG_DATA_HOME="$folder/data" "$game"
    [[ ! -e data ]] || fail "the game wrote to the save folder before it knew that it had no display"
    ignored_user_folders

    mkdir scratch
    refuses "is not a data pack" env TMPDIR="$folder/scratch" "$driver" --data nowhere /dev/null
    rmdir scratch || fail "the driver left its temporary save behind"
    refuses "cannot read none.play" "$driver" none.play
    refuses "expected a time" "$driver" --clock noon /dev/null
}

# A save folder too long for the store is refused before a folder of it is made.
too_long_for_a_save() {
    local name
    name=$(printf 'd%.0s' {1..200})
    refuses "Cannot make the save folder $name/$name/$name: its save's path would be" "$game" --save-dir "$name/$name/$name"
    [[ ! -e $name ]] || fail "a save folder too long for its save was made"
}

# A folder whose name starts as an address does is a folder like any other, and its save is the one locked.
addresses_are_folders() {
    local name
    for name in "file:saves" "file:save?mode=memory&x="; do
        printf 'set coin 777\nframes 1\n' | "$driver" --save-dir "$name" - >/dev/null 2>&1 || fail "no game on $name"
        [[ -s $name/save.db && ! -e saves && ! -e save ]] || fail "the save of $name is not in its folder"
        [[ $(printf 'print key coin\n' | "$driver" --save-dir "$name" - 2>/dev/null) == 777 ]] ||
            fail "the save of $name was not kept"
        rm -r "$name"
    done
}

# A save that a newer version wrote stops the game in one line that says where it is, and is left as it is. A damaged
# one is put aside, and the player is told so on screen until they have closed the notice once.
newer_and_damaged_saves() {
    local before
    printf 'set coin 777\nframes 1\n' | "$driver" --save-dir newer - >/dev/null 2>&1 || fail "no save to make newer"
    printf '\x03' | dd of=newer/save.db bs=1 seek=18 conv=notrunc status=none
    before=$(md5sum <newer/save.db)
    refuses "Cannot open the save $folder/newer/save.db: a newer version of the game wrote it" \
        "$driver" --save-dir newer /dev/null
    [[ $(md5sum <newer/save.db) == "$before" && ! -e newer/save.db.damaged ]] || fail "a newer version's save was changed"
    mkdir damaged
    echo junk >damaged/save.db
    printf '%s\n' "set showteach 1" "wait save_moved" | "$driver" --save-dir damaged - >/dev/null 2>&1 ||
        fail "the player was not told that the save was put aside"
    [[ $(cat damaged/save.db.damaged) == junk ]] || fail "the damaged save was not kept"
    printf '%s\n' "wait save_moved" "tap save_moved bt1" "wait cover" "frames 60" |
        "$driver" --save-dir damaged - >/dev/null 2>&1 || fail "a game that ended on the notice did not tell it again"
    printf '%s\n' "wait cover" "frames 300" "expect form cover" | "$driver" --save-dir damaged - >/dev/null 2>&1 ||
        fail "the player was told again that the save was put aside"
    rm -r newer damaged
}

# link_pack COPY: a copy of the pack whose files are links, or copies where /tmp is a file system of its own.
link_pack() {
    cp -al "$pack" "$1" 2>/dev/null || { rm -rf "$1" && cp -a "$pack" "$1"; }
}

# A layout file that cannot give a form that the game shows by itself stops the game in one line before anything is
# shown, as a missing one does: the game would be a black screen that can't be left. A whole file can lack the cover.
damaged_layouts() {
    local file damage
    for file in UI/uiform.bin UI/uicontrol.bin; do
        for damage in cut junk zeros uncovered; do
            link_pack broken
            rm broken/$file
            case $damage in
            cut) head -c $(($(stat -c %s "$pack/$file") / 2)) "$pack/$file" ;;
            junk) printf 'junk%.0s' {1..2000} ;;
            zeros) head -c 64 /dev/zero ;;
            uncovered) LC_ALL=C sed 's/\x00\x05cover/\x00\x05cove#/g' "$pack/$file" ;;
            esac >broken/$file
            refuses "broken is not a data pack: its $file is damaged" "$game" --data broken
            [[ $damage != uncovered ]] || refuses 'has no form "cover"' "$game" --data broken
            rm -rf broken
        done
    done
}

# An empty or relative XDG_DATA_HOME names no folder, so the save and its settings are beside the home's other data.
ignored_user_folders() {
    local data beside=user/.local/share/freshjet
    mkdir -p $beside
    echo junk >$beside/settings.json
    for data in "" relative; do
        refuses "$beside/settings.json: it is not a JSON object" env XDG_DATA_HOME="$data" HOME="$folder/user" "$game"
    done
    rm -r user
}

# The back key at the cover asks whether to leave, and nothing before the cover answers it, so the game's ending on
# the question's Quit proves the whole boot. The button lies at 153,571 of the design, half of that in this window.
window() {
    local saves=$XDG_DATA_HOME/freshjet window playing tries
    "$driver" --save-dir "$saves" - <<<"set showteach 1"
    start_display
    "$game" --size 240x427 &
    playing=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^FreshJet$' | tail -1)
    [[ $(xdotool getwindowgeometry "$window") == *240x427* ]] || fail "the window has another size"
    refuses "Another FreshJet is using the save" "$game"

    xdotool windowfocus --sync "$window"
    for ((tries = 0; tries < 1000; ++tries)); do
        kill -0 "$playing" 2>/dev/null || break
        xdotool key Escape sleep 1 mousemove --window "$window" 76 285 click 1 sleep 0.5
    done
    ((tries < 1000)) || fail "the exit question did not end the game"
    wait "$playing" || fail "the game ended with status $?"
    "$driver" --save-dir "$saves" - <<<$'expect key setlanguage en\nexpect key lastrefreshday !'
}

# digest_after SEED COMMAND: of a new player's first seconds of battle, with the command in their middle.
digest_after() {
    printf '%s\n' "wait teach" "tap 240 400" "wait battle_ui" "drag 240 700 100 500 200" "$2" "monkey 20" \
        "print digest" | "$driver" --seed "$1" -
}

replay() {
    local first status=0
    first=$(digest_after 1 "frames 1")
    [[ $(digest_after 1 "shot battle.png") == "$first" ]] || fail "drawing a frame changed the run"
    [[ $(head -c 4 battle.png) == *PNG ]] || fail "the screenshot is no picture"
    [[ $(digest_after 2 "frames 1") != "$first" ]] || fail "another seed gave the same run"
    "$driver" - <<<"expect form nothing" || status=$?
    ((status == 1)) || fail "a failed script ended with status $status"
}

"$1"
