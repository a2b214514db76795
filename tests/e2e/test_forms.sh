#!/usr/bin/env bash
# One whole road through a form in a real terminal: Modem, Hard+Soft, a new
# ComPort, out through the save question, and the file is what the writer makes.
source "$(dirname "$0")/lib.sh" "$@"

e2e_comport_fixture $'Baudrate 38400\r\nKbdLock secret\r\n'

e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_keys Right Right Right Enter
e2e_wait_for "ComPort to use"
e2e_compare_with_headless TVR=home -- "<Right><Right><Right><Enter>"
e2e_keys Enter DC 3 Enter
e2e_wait_for "3 "
e2e_keys Escape
e2e_wait_for "Hard- and softwaresettings"
e2e_keys Escape
e2e_wait_for "Changes have been made"
e2e_keys Y
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/expected" || e2e_fail "saved file differs"

# The keyboard-lock password never shows in clear.
e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_keys Right Down Down Down Down Down Down Down Down Down Enter
e2e_wait_for "******"
if e2e_screen | grep -qF "secret"; then e2e_fail "password shown in clear"; fi
e2e_keys End x
e2e_wait_for "Password *******"
if e2e_screen | grep -qF "secretx"; then e2e_fail "password shown in clear while edited"; fi
e2e_keys Escape
e2e_wait_for "Lock the keyboard with password"

e2e_done
