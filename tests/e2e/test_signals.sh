#!/usr/bin/env bash
# Ended from outside: TERM and HUP give the terminal back, remove the session's
# temporary file and leave the configuration file as it was, even after edits.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
cp "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original"

for signal in TERM HUP; do
  e2e_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  e2e_keys Down Down Enter       # a change: Comments -> No Comments
  e2e_wait_for "No Comments"
  pid=$(pgrep -P "$(tm display -p -t main '#{pane_pid}')" | head -1)
  kill -s "$signal" "$pid"
  number=$(kill -l "$signal")
  e2e_expect_eq "$signal: exit code" "$((128 + number))" "$(e2e_wait_exit)"
  if e2e_screen | grep -qF "Tvr-Setup"; then e2e_fail "$signal: full screen not left"; fi
  cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "$signal: file changed"
  [ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "$signal: temporary file left"
done

e2e_done
