#!/usr/bin/env bash
# Keys that depend on the terminal's encoding, through the real program:
# Ctrl-arrows, Home/End and Ctrl-End in a field editor, the function keys with
# Shift, Ctrl and Alt in a menu, under both TERM values of tmux.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
: > "$E2E_DIR/home/TOVRIN1.CFG"

for term in tmux-256color screen-256color; do
  TERM_NAME=$term e2e_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  # Function keys with modifiers in the menu do nothing and leave it as it was.
  e2e_keys F1 S-F1 C-F1 M-F1 F2 S-F5 C-F10 M-F2 F12 Down
  e2e_wait_for "Specify a direct main configuration file"
  e2e_compare_with_headless TVR=home -- "<Down>"
  # Direct CFG: word movement and deletion in the field editor.
  e2e_walk_field_editor_keys
  # Ctrl-End: the far end of the 127-character capacity; typing there scrolls by one.
  e2e_keys C-End Q
  e2e_wait_for "Filename : $(printf '%46s' '')Q  "
  e2e_keys Escape
  e2e_wait_for "Specify a direct main configuration file"
  e2e_keys Escape
  e2e_expect_eq "$term: exit code" 0 "$(e2e_wait_exit)"
done

# The same keys in a list: the address list of the System menu, sorted with F3,
# moved with Down/PgDn/End/Home, the delete question with Del; the manual keys
# change nothing. After each group the screen equals the headless screen.
printf 'AKA 2:2448/4000\r\nAKA 3:1/1\r\nAKA 1:2/3\r\nAKA 2:244/1\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
for term in tmux-256color screen-256color; do
  TERM_NAME=$term e2e_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  e2e_keys Right Enter
  e2e_wait_for "2:2448/4000"
  e2e_keys F3 S-F1 C-F1 M-F1
  e2e_wait_for "1:2/3"
  e2e_compare_with_headless TVR=home -- "<Right><Enter><F3><S-F1><C-F1><A-F1>"
  e2e_keys Down PgDn End Home Down
  sleep 0.3
  e2e_compare_with_headless TVR=home -- "<Right><Enter><F3><Down><PgDn><End><Home><Down>"
  e2e_keys DC
  e2e_wait_for "to really delete this entry."
  e2e_keys n Escape
  e2e_wait_for "Enter your Aka's"
  e2e_keys Escape
  e2e_wait_for "Changes have been made"
  e2e_keys n
  e2e_expect_eq "$term: exit code" 0 "$(e2e_wait_exit)"
done

e2e_done
