#!/usr/bin/env bash
# The real program inside GNU screen inside the private tmux pane: keys travel
# tmux -> screen -> tvrsetup and the screen is read back through tmux. Start-up
# and a clean end, the field editor's movement keys, the modified function
# keys and Alt-letters in the menu, and Esc followed at once by another key
# (screen holds a lone Esc back and then sends it glued to the next key),
# under both TERM values screen gives its programs.
if ! command -v screen >/dev/null 2>&1; then
  echo "skipped: GNU screen not installed"
  exit 0
fi
source "$(dirname "$0")/lib.sh" "$@"

# Sessions live in a socket directory of their own, so that no user session
# is seen or touched and every one of ours can be ended in the trap (a screen
# whose terminal goes away detaches and would keep running).
GS_DIR=$(mktemp -d /tmp/tvr-e2e-screen-XXXXXX)
GS_SOCKETS="$GS_DIR/sockets"
mkdir -m 700 "$GS_SOCKETS"
GS_RUN=0
GS_SESSIONS=()

gs() { env -u STY SCREENDIR="$GS_SOCKETS" screen "$@"; }

gs_cleanup() {
  local session _
  for session in "${GS_SESSIONS[@]}"; do
    gs -S "$session" -X quit >/dev/null 2>&1
  done
  for _ in $(seq 1 40); do
    gs -ls 2>/dev/null | grep -q 'tvr-e2e-' || break
    sleep 0.05
  done
  e2e_cleanup
  rm -rf "$GS_DIR"
}
trap gs_cleanup EXIT
trap 'exit 1' INT TERM HUP

# Starts a command inside a fresh screen session (empty screenrc, a name of
# its own) in a fresh tmux pane. Screen's own terminal is tmux-256color;
# SCREEN_TERM is the TERM screen sets for the program. The TERM the program
# got lands in $GS_DIR/term, its exit code in $GS_DIR/rc.
gs_start() {
  GS_RUN=$((GS_RUN + 1))
  GS_SESSION="tvr-e2e-$$-$GS_RUN"
  GS_SESSIONS+=("$GS_SESSION")
  rm -f "$GS_DIR/rc" "$GS_DIR/term"
  local dir inner
  dir=$(printf '%q' "$GS_DIR")
  inner="echo \"\$TERM\" > $dir/term; $(printf '%q ' "$@"); echo \$? > $dir/rc"
  TERM_NAME=tmux-256color e2e_start env -u STY SCREENDIR="$GS_SOCKETS" \
    screen -q -c /dev/null -T "$SCREEN_TERM" -S "$GS_SESSION" bash -c "$inner"
}

# Waits up to 10 s for the program inside screen to end; prints its exit code.
gs_wait_exit() {
  local _
  for _ in $(seq 1 200); do
    if [ -s "$GS_DIR/rc" ]; then cat "$GS_DIR/rc"; return 0; fi
    sleep 0.05
  done
  echo "none"
}

# Ends the session of this run and its tmux server.
gs_stop() {
  gs -S "$GS_SESSION" -X quit >/dev/null 2>&1
  tm kill-server 2>/dev/null
  rm -f "$E2E_DIR/rc"
}

mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\nUnknown line\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
cp "$E2E_DIR/home/TOVRIN1.CFG" "$GS_DIR/original"

for SCREEN_TERM in screen screen-256color; do
  # Start-up: the menu bar and the status line; Esc leaves the file alone.
  gs_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  e2e_wait_for "Tvr-Setup   System    Mailer    Modem    Managers    Edit"
  e2e_expect_eq "$SCREEN_TERM: program TERM" "$SCREEN_TERM" \
    "$(cat "$GS_DIR/term")"
  e2e_compare_with_headless TVR=home -- ""
  e2e_keys Escape
  e2e_expect_eq "$SCREEN_TERM: exit code" 0 "$(gs_wait_exit)"
  cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$GS_DIR/original" ||
    e2e_fail "$SCREEN_TERM: configuration file changed"
  [ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "$SCREEN_TERM: temporary file left behind"
  gs_stop

  gs_start env TVR=home "$E2E_BIN"
  e2e_wait_for "Line 1"
  # Function keys with modifiers and Alt-letters in the menu type nothing and
  # leave the menu as it was.
  e2e_keys F1 S-F1 C-F1 M-F1 F2 S-F5 C-F10 M-F2 F10 F12 M-a M-x M-q Down
  e2e_wait_for "Specify a direct main configuration file"
  e2e_compare_with_headless TVR=home -- "<Down>"
  # Direct CFG: word movement and deletion in the field editor.
  e2e_walk_field_editor_keys
  # Esc and Down pressed together reach the program as ESC ESC O B: Esc
  # closes the field without using it and Down moves on to the next item.
  e2e_keys Escape Down
  e2e_wait_for "Write all comments in TOVRIN.CFG"
  e2e_compare_with_headless TVR=home -- \
    '<Down><Enter>C:\TVR\OUT<Home><C-Right>X<End><C-Left>Y<Home><Del><Del><Del><End><BS><Esc><Down>'
  e2e_keys Escape
  e2e_expect_eq "$SCREEN_TERM: exit code" 0 "$(gs_wait_exit)"
  cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$GS_DIR/original" ||
    e2e_fail "$SCREEN_TERM: configuration file changed"
  gs_stop
done

e2e_done
