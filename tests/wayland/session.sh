# A headless Wayland session for running the program natively on Wayland in the tests: sway with
# its headless backend and the pixman renderer, run as the unprivileged user nobody (sway refuses
# root), with XWayland off; one virtual keyboard and pointer (vinput, built here from vinput.c
# and the two protocol files) that takes commands on a file. The program runs as the caller and
# connects through the socket's full path. Needs sway, wl-clipboard, wayland-scanner,
# libwayland-dev and libxkbcommon-dev (scripts/setup.sh installs them) and root, to become nobody.
#
#   source session.sh; wl_start DIR       (DIR: an empty scratch directory)
#   env $(wl_env) GDK_BACKEND=wayland program &
#   wl_input key Return | wl_input key alt+y | wl_input move 400 300 | wl_input click
#   wl_paste [-p]       the clipboard's (or the primary selection's) text
#   wl_tree             sway's window tree, JSON
#   wl_stop
# The virtual devices exist before the program starts: GTK ignores devices that appear later.
WL_HERE=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

wl_as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups env -u DISPLAY HOME="$WL_RUN" \
        XDG_RUNTIME_DIR="$WL_RUN" "$@"
}

wl_start() {
    WL_DIR=$(readlink -f "$1")
    mkdir -p "$WL_DIR"
    chmod 755 "$WL_DIR"
    if [[ ! -x $WL_DIR/vinput ]]; then
        local x
        for x in vp vk; do
            wayland-scanner client-header "$WL_HERE/$x.xml" "$WL_DIR/$x.h" &&
                wayland-scanner private-code "$WL_HERE/$x.xml" "$WL_DIR/$x.c" || return 1
        done
        # shellcheck disable=SC2046
        gcc -O2 -I"$WL_DIR" -o "$WL_DIR/vinput" "$WL_HERE/vinput.c" "$WL_DIR/vp.c" "$WL_DIR/vk.c" \
            $(pkg-config --cflags --libs wayland-client xkbcommon) || return 1
    fi
    WL_RUN=$WL_DIR/run
    mkdir -p "$WL_RUN"
    chown 65534:65534 "$WL_RUN"
    chmod 700 "$WL_RUN"
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x800 position 0 0\nfor_window [app_id=".*"] floating enable\n' \
        >"$WL_DIR/sway.conf"
    : >"$WL_DIR/input.cmd"
    : >"$WL_DIR/vinput.log"
    chown 65534:65534 "$WL_DIR/input.cmd" "$WL_DIR/vinput.log"
    (
        export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
            WLR_HEADLESS_OUTPUTS=1
        exec setpriv --reuid=65534 --regid=65534 --clear-groups env -u DISPLAY HOME="$WL_RUN" \
            XDG_RUNTIME_DIR="$WL_RUN" sway -c "$WL_DIR/sway.conf" >"$WL_DIR/sway.log" 2>&1
    ) &
    WL_SWAY_PID=$!
    local i
    WL_SOCKET=
    for i in $(seq 50); do
        WL_SOCKET=$(ls "$WL_RUN" 2>/dev/null | grep -E '^wayland-[0-9]+$' | head -1)
        [[ -n $WL_SOCKET ]] && break
        sleep 0.2
    done
    if [[ -z $WL_SOCKET ]]; then
        echo "sway did not start: $(tail -2 "$WL_DIR/sway.log")" >&2
        return 1
    fi
    (tail -n +1 -f "$WL_DIR/input.cmd" |
        wl_as_nobody env WAYLAND_DISPLAY="$WL_SOCKET" "$WL_DIR/vinput" 1280 800 \
            >>"$WL_DIR/vinput.log" 2>&1) &
    WL_INPUT_PID=$!
    sleep 0.5
    mkdir -p "$WL_DIR/rootrun"
    chmod 700 "$WL_DIR/rootrun"
}

# The environment of a program that runs natively on the session (add GDK_BACKEND=wayland).
wl_env() { echo "WAYLAND_DISPLAY=$WL_RUN/$WL_SOCKET XDG_RUNTIME_DIR=$WL_DIR/rootrun"; }

# One command to the virtual devices, waited for: move X Y | click [272 left, 273 right] |
# key COMBO (Return, Tab, ctrl+c, shift+Tab, alt+y) | type TEXT (ASCII) | sleep MS
wl_input() {
    local n i
    n=$(wc -l <"$WL_DIR/vinput.log")
    echo "$*" >>"$WL_DIR/input.cmd"
    for i in $(seq 100); do
        (($(wc -l <"$WL_DIR/vinput.log") > n)) && return 0
        sleep 0.05
    done
    echo "vinput did not answer" >&2
    return 1
}

wl_paste() { wl_as_nobody env WAYLAND_DISPLAY="$WL_SOCKET" timeout 5 wl-paste -n "$@" 2>/dev/null; }

wl_tree() {
    wl_as_nobody env SWAYSOCK="$(ls "$WL_RUN"/sway-ipc.*.sock | head -1)" swaymsg -t get_tree
}

wl_stop() {
    pkill -P "${WL_INPUT_PID:-0}" 2>/dev/null
    kill "${WL_INPUT_PID:-}" "${WL_SWAY_PID:-}" 2>/dev/null
    wait "${WL_INPUT_PID:-}" "${WL_SWAY_PID:-}" 2>/dev/null
}
