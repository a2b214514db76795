#!/usr/bin/env bash
# The mouse in a real terminal: tmux is asked for SGR mouse reports, a click on
# the Modem title opens that menu, a double click opens Hard+Soft, a click on
# a value flips it; the reports are off again once the program has ended, and
# TVRSETUP=NOMOUSE never switches them on.
source "$(dirname "$0")/lib.sh" "$@"

# The pane's mouse modes as tmux keeps them: "standard sgr" flags.
mouse_modes() { tm display -p -t main '#{mouse_standard_flag} #{mouse_sgr_flag}'; }
# A report as the terminal sends it: button, column and row counted from 1.
press() { printf '\033[<%d;%d;%dM' "$1" "$(($2 + 1))" "$(($3 + 1))"; }
release() { printf '\033[<%d;%d;%dm' "$1" "$(($2 + 1))" "$(($3 + 1))"; }
click() { e2e_keys -l "$(press 0 "$1" "$2")$(release 0 "$1" "$2")"; }

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"

e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_expect_eq "mouse modes while running" "1 1" "$(mouse_modes)"
click 36 0
e2e_wait_for "Hard- and softwaresettings"
e2e_compare_with_headless TVR=home -- "<Click 36,0>"
e2e_keys -l "$(press 0 40 2)$(release 0 40 2)$(press 0 40 2)$(release 0 40 2)"
e2e_wait_for "ComPort to use"
click 47 6
e2e_wait_for "Is the Port locked?"
e2e_compare_with_headless TVR=home -- "<Click 36,0><DoubleClick 40,2><Click 47,6>"
# A right click leaves the form; in the bar it does nothing, Esc ends.
e2e_keys -l "$(press 2 60 20)$(release 2 60 20)"
e2e_wait_for "Hard- and softwaresettings"
e2e_keys -l "$(press 2 60 20)$(release 2 60 20)"
e2e_keys Escape
e2e_wait_for "Changes have been made, press"
e2e_keys n
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"
e2e_expect_eq "mouse modes after the end" "0 0" "$(mouse_modes)"

e2e_start env TVR=home TVRSETUP=NOMOUSE "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_expect_eq "mouse modes with NOMOUSE" "0 0" "$(mouse_modes)"
e2e_keys Escape
e2e_expect_eq "exit code with NOMOUSE" 0 "$(e2e_wait_exit)"

e2e_done
