# Helpers for end-to-end tests: the real tvrsetup inside a private tmux server
# (its own socket, no user configuration, 80x25, no escape delay).
# Usage in a test: source lib.sh "$1"; e2e_start <command...>; e2e_wait_for "text"; ...
set -u
E2E_BIN=$(readlink -f "$1")
E2E_GRID=$(readlink -f "${2:-}")        # tvr_capture_grid
E2E_HEADLESS=$(readlink -f "${3:-}")    # tvr_headless_screen
export LC_ALL=C.UTF-8
E2E_DIR=$(mktemp -d /tmp/tvr-e2e-XXXXXX)
E2E_RUN=0
E2E_SOCK="tvr-e2e-$$-0"
E2E_FAILED=0

tm() { tmux -u -L "$E2E_SOCK" -f /dev/null "$@"; }

e2e_cleanup() {
  local run
  for run in $(seq 0 "$E2E_RUN"); do
    tmux -L "tvr-e2e-$$-$run" kill-server 2>/dev/null
  done
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# Starts a command in a fresh 80x25 pane of a server of its own (the server of
# the previous start is ended). TERM_NAME (default tmux-256color) is the TERM
# the program sees; the exit code lands in $E2E_DIR/rc.
e2e_start() {
  tm kill-server 2>/dev/null
  rm -f "$E2E_DIR/rc"
  E2E_RUN=$((E2E_RUN + 1))
  E2E_SOCK="tvr-e2e-$$-$E2E_RUN"
  local term="${TERM_NAME:-tmux-256color}"
  local cmd
  cmd=$(printf '%q ' "$@")
  tm new-session -d -x 80 -y 25 -s main \
    "cd '$E2E_DIR' && env TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 $cmd; echo \$? > '$E2E_DIR/rc'; sleep 600"
  tm set -g escape-time 0 >/dev/null
}

e2e_screen() { tm capture-pane -p -t main; }
e2e_screen_colours() { tm capture-pane -p -e -t main; }

# Waits up to 10 s until the screen shows the text.
e2e_wait_for() {
  local text="$1" i
  for i in $(seq 1 200); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  e2e_fail "timed out waiting for: $text"
  e2e_screen | sed -n '1,12p;23,25p' | sed 's/^/    | /' >&2
  return 1
}

# Waits up to 10 s for the program to end; prints its exit code.
e2e_wait_exit() {
  local i
  for i in $(seq 1 200); do
    if [ -s "$E2E_DIR/rc" ]; then cat "$E2E_DIR/rc"; return 0; fi
    sleep 0.05
  done
  echo "none"
}

e2e_keys() { tm send-keys -t main "$@"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  E2E_FAILED=1
}

e2e_expect_eq() {  # what expected actual
  if [ "$2" != "$3" ]; then e2e_fail "$1: expected [$2], got [$3]"; fi
}

# Row n (0-24) of the screen as text.
e2e_row() { e2e_screen | sed -n "$(($1 + 1))p"; }

# Compares the real screen, cell for cell (text and colour), with what the
# headless run of the same key script and parameters shows; the clock
# (columns 71-78 of row 24) is left out. Run in the same directory and
# environment as the real program: e2e_compare_with_headless ENV... -- KEYS ARGS...
e2e_compare_with_headless() {
  local envs=() keys
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  keys="$1"; shift
  local expected actual mirror
  # The headless run works on a copy: the real session holds its files' locks.
  mirror=$(mktemp -d /tmp/tvr-e2e-mirror-XXXXXX)
  cp -r "$E2E_DIR/." "$mirror"
  rm -f "$mirror/rc"
  expected=$(cd "$mirror" && env "${envs[@]}" "$E2E_HEADLESS" "$keys" "$@" | e2e_mask_clock)
  rm -rf "$mirror"
  actual=$( (tm capture-pane -p -N -t main; tm capture-pane -p -e -N -t main | "$E2E_GRID") |
            e2e_mask_clock)
  if [ "$expected" != "$actual" ]; then
    e2e_fail "screen differs from the headless screen"
    diff <(echo "$expected") <(echo "$actual") | head -20 >&2
  fi
}

# Blanks the clock: text row 25 and attribute row 50, columns 71-78.
e2e_mask_clock() {
  awk 'NR == 25 { $0 = substr($0, 1, 71) "########" substr($0, 80) }
       NR == 50 { $0 = substr($0, 1, 142) "################" substr($0, 159) }
       { print }'
}

# In the Direct CFG field (the program waits in the menu bar on Tvr-Setup with
# item 2 highlighted): word movement and deletion keys act as the editor's
# table says. Leaves the field open with the text "XTVYR\OU".
e2e_walk_field_editor_keys() {
  e2e_keys Enter
  e2e_wait_for "Filename : "
  e2e_keys 'C:\TVR\OUT' Home C-Right X
  e2e_wait_for 'Filename : C:\XTVR\OUT'
  # From the end, Ctrl-Left stops on the last character of the previous word.
  e2e_keys End C-Left Y
  e2e_wait_for 'Filename : C:\XTVYR\OUT'
  e2e_keys Home DC DC DC End BSpace
  e2e_wait_for 'Filename : XTVYR\OU '
}

# The fixture of the tests that edit ComPort 2 into 3: home/TOVRIN1.CFG, its
# copy in $E2E_DIR/original, and in $E2E_DIR/expected what a save of the
# edited record writes (--print of the same file with ComPort 3).
e2e_comport_fixture() {
  mkdir -p "$E2E_DIR/home" "$E2E_DIR/want"
  printf 'ComPort 2\r\n%s' "${1:-}" > "$E2E_DIR/home/TOVRIN1.CFG"
  printf 'ComPort 3\r\n%s' "${1:-}" > "$E2E_DIR/want/TOVRIN1.CFG"
  cp "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original"
  (cd "$E2E_DIR" && TVR=want "$E2E_BIN" --print) > "$E2E_DIR/expected" || e2e_fail "--print failed"
}

# From the menu bar: Modem, Hard+Soft, ComPort 2 -> 3; stays in the form.
e2e_edit_comport() {
  e2e_keys Right Right Right Enter
  e2e_wait_for "ComPort to use"
  e2e_keys Enter DC 3 Enter
  e2e_wait_for "3 "
}

e2e_done() {
  if [ "$E2E_FAILED" -ne 0 ]; then exit 1; fi
  echo "ok"
  exit 0
}
