#!/usr/bin/env bash
# The command shell from a real terminal: Alt-O and Alt-J hand the terminal to
# a shell and the screen comes back exactly; a non-zero exit code is reported.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"

for term in tmux-256color screen-256color; do
  TERM_NAME=$term e2e_start env TVR=home SHELL=/bin/sh PS1='shell$ ' "$E2E_BIN"
  e2e_wait_for "Line 1"
  e2e_keys Right Down          # System menu, second item highlighted
  e2e_wait_for "Your EMSI Siteinfo"

  # Alt-O: the shell gets the normal screen; exit 0 gives the screen back as it was.
  e2e_keys M-o
  e2e_wait_for 'shell$'
  e2e_keys 'echo from-the-shell' Enter
  e2e_wait_for "from-the-shell"
  e2e_keys 'exit' Enter
  e2e_wait_for "Your EMSI Siteinfo"
  e2e_compare_with_headless TVR=home -- "<Right><Down>"

  # Alt-J inside a field editor: back in the same field with the same text.
  e2e_keys Left Down Enter     # Tvr-Setup, Direct CFG
  e2e_wait_for "Filename : "
  e2e_keys 'ABC'
  e2e_keys M-j
  e2e_wait_for 'shell$'
  e2e_keys 'exit 3' Enter
  e2e_wait_for "Dos-Exitcode returned : 3"
  e2e_wait_for "Filename : ABC"
  sleep 2.2
  if e2e_screen | grep -qF "Dos-Exitcode"; then e2e_fail "$term: exit code box stayed"; fi
  e2e_keys 'D'
  e2e_wait_for "Filename : ABCD"
  e2e_keys Escape
  e2e_wait_for "Specify a direct main configuration file"
  e2e_keys Escape
  e2e_expect_eq "$term: exit code" 0 "$(e2e_wait_exit)"
done

e2e_done
