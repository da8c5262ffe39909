#!/usr/bin/env bash
# The program natively on Wayland, as its user meets it: its window appears; Create (Return) puts
# the new password straight on the clipboard in the masked mode, and nothing in the primary
# selection; Copy (Alt+Y) puts it on the clipboard again over another program's copy; the
# clearing takes it off when its time is up; SIGTERM ends the program; the stored window position
# stays as it was (Wayland tells no program where its windows are); the standard error stays
# empty. Arguments: the program, a scratch directory.
set -uo pipefail
program=$1
scratch=$2
here=$(dirname "$(readlink -f "$0")")

if [[ $(id -u) -ne 0 ]]; then
    echo "the session runs its compositor as the user nobody, which needs root"
    exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
# shellcheck source=session.sh
source "$here/session.sh"
wl_start "$scratch/session" || exit 1
trap wl_stop EXIT

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
# Waits, at most the given tenths of a second, until the command succeeds.
wait_for() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
has_window() { wl_tree | grep -q '"name": "tessarin"'; }
clipboard_is() { [[ $(wl_paste) == "$1" ]]; }
clipboard_not() { [[ -n $(wl_paste) && $(wl_paste) != "$1" ]]; }

settings=$scratch/settings.ini
printf 'NonShow=1\nClearClipboard=1\nClearClipboardSeconds=5\n[MainPosition]\nX=300\nY=200\n' \
    >"$settings"
# shellcheck disable=SC2046
env $(wl_env) GDK_BACKEND=wayland NO_AT_BRIDGE=1 "$program" -i "$settings" \
    >"$scratch/out.log" 2>"$scratch/err.log" &
pid=$!

wait_for 150 has_window || fail "the window did not appear"
wl_input key Return
wait_for 50 clipboard_not "" || fail "Create put nothing on the clipboard"
password=$(wl_paste)
# Not the mask the field shows (its first character, then asterisks).
[[ ${#password} -ge 8 && ! $password =~ ^.\*+$ ]] ||
    fail "the clipboard holds \"$password\", not a password"
[[ -z $(wl_paste -p) ]] || fail "the primary selection holds \"$(wl_paste -p)\""

wl_as_nobody env WAYLAND_DISPLAY="$WL_SOCKET" wl-copy "another program's copy"
wait_for 50 clipboard_is "another program's copy" || fail "the other copy did not arrive"
wl_input key alt+y
wait_for 50 clipboard_is "$password" || fail "Copy did not put the password back"
[[ -z $(wl_paste -p) ]] || fail "Copy left \"$(wl_paste -p)\" in the primary selection"

# The clearing's five seconds run from the copy.
wait_for 100 clipboard_is "" || fail "the clearing left \"$(wl_paste)\" on the clipboard"

kill -TERM "$pid"
wait_for 100 bash -c "! kill -0 $pid 2>/dev/null" || fail "SIGTERM did not end the program"
wait "$pid"
exit_status=$?
[[ $exit_status == 0 ]] || fail "the program ended with $exit_status"

grep -q '^X=300$' "$settings" && grep -q '^Y=200$' "$settings" ||
    fail "the stored position changed: $(grep -A2 MainPosition "$settings" | tr '\n' ' ')"
if [[ -s $scratch/err.log ]]; then
    fail "the standard error: $(cat "$scratch/err.log")"
fi
exit $status
