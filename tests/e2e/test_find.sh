#!/usr/bin/env bash
# "/" in a real terminal: the Find box lists what holds "baud", Enter opens
# Hard+Soft at BaudRate, and Esc leads back through the Modem menu.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
printf 'Baudrate 38400\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"

e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_keys / b a u d
e2e_wait_for "Modem > Hard+Soft > BaudRate"
e2e_compare_with_headless TVR=home -- "/baud"
e2e_keys Down Down Enter
e2e_wait_for "Baudrate to call to the Modem"
e2e_compare_with_headless TVR=home -- "/baud<Down><Down><Enter>"
e2e_keys Escape
e2e_wait_for "Hard- and softwaresettings"
e2e_keys Escape
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" <(printf 'Baudrate 38400\r\n') || e2e_fail "file changed"

e2e_done
