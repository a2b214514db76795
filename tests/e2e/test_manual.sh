#!/usr/bin/env bash
# The manual from a real terminal: Shift-F1 on a form field opens the shipped
# TOVRIN.DOC at that field's heading, Ctrl-F1 on a menu item at the item's,
# and Esc returns to where the key was pressed.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
cp "$TVR_SOURCE_DIR/demo/TOVRIN.DOC" "$E2E_DIR/home/"
printf 'ComPort 2\r\nBaudrate 38400\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"

e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
# Modem -> Hard+Soft, the field BaudRate.
e2e_keys Right Right Right Enter
e2e_wait_for "ComPort to use"
e2e_keys Down
e2e_wait_for "Baudrate to call to the Modem"
e2e_keys S-F1
e2e_wait_for "TOVRIN.DOC"
# The heading is the first row of the page, just inside the box's frame.
e2e_wait_for "║14.3  BaudRate   "
e2e_expect_eq "row of the heading" 1 "$(e2e_screen | grep -nF "║14.3  BaudRate" | cut -d: -f1 | grep -c '^3$')"
if e2e_screen | grep -qF "modified TOVRIN.DOC"; then e2e_fail "shipped manual taken as modified"; fi
e2e_keys Escape
e2e_wait_for "║ BaudRate       38400"

# Ctrl-F1 on a menu item: System -> Address.
e2e_keys Escape
e2e_wait_for "Hard- and softwaresettings"
e2e_keys Left
e2e_wait_for "Call Control settings"
e2e_keys Left
e2e_wait_for "Enter your Aka's"
e2e_keys C-F1
e2e_wait_for "║1.1  Address   "
e2e_expect_eq "row of the heading" 1 "$(e2e_screen | grep -nF "║1.1  Address" | cut -d: -f1 | grep -c '^3$')"
e2e_keys Escape
e2e_wait_for "║ Address      ║"
e2e_keys Escape
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"

e2e_done
