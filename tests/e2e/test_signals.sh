#!/usr/bin/env bash
# Ended from outside: TERM and HUP give the terminal back, remove the session's
# temporary file and leave the configuration file as it was; the edits are in
# TOVRIN1.SAV, exactly what a save of the edited record writes, and the next
# start says so. Without edits nothing is written.
source "$(dirname "$0")/lib.sh" "$@"

e2e_comport_fixture

program_pid() { pgrep -P "$(tm display -p -t main '#{pane_pid}')" | head -1; }

for signal in TERM HUP; do
  rm -f "$E2E_DIR/home/TOVRIN1.SAV"
  e2e_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  e2e_edit_comport
  kill -s "$signal" "$(program_pid)"
  number=$(kill -l "$signal")
  e2e_expect_eq "$signal: exit code" "$((128 + number))" "$(e2e_wait_exit)"
  if e2e_screen | grep -qF "Tvr-Setup"; then e2e_fail "$signal: full screen not left"; fi
  cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "$signal: file changed"
  [ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "$signal: temporary file left"
  cmp -s "$E2E_DIR/home/TOVRIN1.SAV" "$E2E_DIR/expected" ||
    e2e_fail "$signal: TOVRIN1.SAV is not what a save of the edits writes"
done

# A terminal that goes away is a hang-up even where SIGHUP never arrives
# (ignored here from the start): the multiplexer is killed under the program.
rm -f "$E2E_DIR/home/TOVRIN1.SAV"
e2e_start sh -c 'trap "" HUP; TVR=home exec "$0"' "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_edit_comport
pid=$(program_pid)
tm kill-server
for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && e2e_fail "gone terminal: the program did not end"
cmp -s "$E2E_DIR/home/TOVRIN1.SAV" "$E2E_DIR/expected" ||
  e2e_fail "gone terminal: TOVRIN1.SAV is not what a save of the edits writes"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "gone terminal: file changed"
[ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "gone terminal: temporary file left"

# The next start of the line tells of the file; a session without edits
# ended by a hang-up writes none.
e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "TOVRIN1.SAV keeps a cut-off session's edits. Press almost any key..."
rm "$E2E_DIR/home/TOVRIN1.SAV"
e2e_keys Enter
e2e_wait_for "Change Line"
kill -s HUP "$(program_pid)"
e2e_expect_eq "unchanged HUP: exit code" 129 "$(e2e_wait_exit)"
[ ! -e "$E2E_DIR/home/TOVRIN1.SAV" ] || e2e_fail "unchanged session wrote TOVRIN1.SAV"

e2e_done
