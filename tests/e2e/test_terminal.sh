#!/usr/bin/env bash
# The terminal as a new user meets it: keys do nothing while the screen is too
# small to be seen and Ctrl-C then leaves; a larger terminal shows the screen
# centred; an idle session sleeps; vt100 gets reverse video instead of colours.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
cp "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original"
program_pid() { pgrep -P "$(tm display -p -t main '#{pane_pid}')" | head -1; }

e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"

# Idle: about one wake-up a second for the clock, not twenty.
pid=$(program_pid)
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status"; }
before=$(switches)
sleep 3
woke=$(( $(switches) - before ))
[ "$woke" -le 8 ] || e2e_fail "idle session woke $woke times in 3 s"

# Larger: the screen sits in the middle (10 columns, 2 rows of margin).
tm resize-window -t main -x 100 -y 29
e2e_wait_for "          Tvr-Setup"
e2e_expect_eq "rows above the screen" "" "$(e2e_screen | sed -n '1,2p' | tr -d ' \n')"
[[ "$(e2e_screen | sed -n 3p)" == "             Tvr-Setup"* ]] || e2e_fail "not centred: $(e2e_screen | sed -n 3p)"

# Too small: Down, Esc Esc and Enter reach nothing; back at 80x25 the menu is
# as it was.
tm resize-window -t main -x 60 -y 20
e2e_wait_for "Ctrl-C leaves."
e2e_keys Down Escape Escape Enter
sleep 0.3
e2e_expect_eq "still running" "" "$(cat "$E2E_DIR/rc" 2>/dev/null)"
tm resize-window -t main -x 80 -y 25
e2e_wait_for "Tvr-Setup"
e2e_compare_with_headless TVR=home -- ""
# Ctrl-C in a small terminal ends the program as an interrupt: nothing saved.
e2e_keys Down Down Enter          # a change
e2e_wait_for "No Comments"
tm resize-window -t main -x 60 -y 20
e2e_wait_for "Ctrl-C leaves."
e2e_keys C-c
e2e_expect_eq "Ctrl-C: exit code" 130 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "file changed"
[ ! -e "$E2E_DIR/home/TOVRIN1.SAV" ] || e2e_fail "an interrupt left TOVRIN1.SAV"
[ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "temporary file left"

# vt100 has no colours: reverse video and bold, no colour codes.
TERM_NAME=vt100 e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
colours=$(e2e_screen_colours)
grep -qF $'\e[7m' <<<"$colours" || e2e_fail "vt100: no reverse video"
if grep -qE $'\e\\[(3[0-7]|4[0-7]|9[0-7])m' <<<"$colours"; then e2e_fail "vt100: colours sent"; fi
e2e_keys Escape
e2e_expect_eq "vt100: exit code" 0 "$(e2e_wait_exit)"

e2e_done
