#!/usr/bin/env bash
# A whole session in a real terminal: start, change a setting through the
# menu, leave with the save question, and find exactly the writer's output in
# the file; and the three answers of the question.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\nBaudrate 38400\r\nUnknown line\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
cp "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original"
# What a save must write: the same settings, commands only.
(cd "$E2E_DIR" && TVR=home TVRSETUP=NOREM "$E2E_BIN" --print) > "$E2E_DIR/expected" ||
  e2e_fail "--print failed"

for term in tmux-256color screen-256color; do
  cp "$E2E_DIR/original" "$E2E_DIR/home/TOVRIN1.CFG"
  TERM_NAME=$term e2e_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  # Tvr-Setup menu, item 3: Comments -> No Comments, which counts as a change.
  e2e_keys Down Down Enter
  e2e_wait_for "No Comments"
  # Esc: the question; Esc again keeps the session, exactly as it was.
  e2e_keys Escape
  e2e_wait_for "Changes have been made, press Y to make them permanent"
  e2e_keys Escape
  e2e_wait_for "Write all comments in TOVRIN.CFG or Commands only"
  e2e_compare_with_headless TVR=home -- "<Down><Down><Enter><Esc><Esc>"
  e2e_keys Escape
  e2e_wait_for "Changes have been made"
  e2e_keys y
  e2e_expect_eq "$term: exit code" 0 "$(e2e_wait_exit)"
  cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/expected" || e2e_fail "$term: saved file differs"
  [ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "$term: temporary file left behind"
done

# Answer N: the file keeps its bytes.
cp "$E2E_DIR/original" "$E2E_DIR/home/TOVRIN1.CFG"
e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_keys Down Down Enter
e2e_wait_for "No Comments"
e2e_keys Escape
e2e_wait_for "Changes have been made"
e2e_keys n
e2e_expect_eq "N: exit code" 0 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "N: file changed"
[ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "N: temporary file left behind"

e2e_done
