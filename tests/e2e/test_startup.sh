#!/usr/bin/env bash
# Start-up in a real terminal: the screens of the task, direct-path,
# missing-file and bad-command-line cases, cell for cell against the headless
# screen, and a clean exit.
source "$(dirname "$0")/lib.sh" "$@"

# A task: the desktop, the status line and the clock; Esc leaves the file alone.
mkdir -p "$E2E_DIR/home"
printf 'ComPort 2\r\nUnknown line\r\n' > "$E2E_DIR/home/TOVRIN1.CFG"
cp "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original"
e2e_start env TVR=home "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_compare_with_headless TVR=home -- ""
e2e_expect_eq "status line" "$(printf '░%.0s' $(seq 1 69)) Line 1 ░░░" "$(e2e_row 23)"
e2e_wait_for "Setupsession" && sleep 1.2
[[ "$(e2e_row 24)" =~ [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] || e2e_fail "clock missing: $(e2e_row 24)"
[ -f "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "no temporary file while the session is open"
# Too small a terminal gets a one-line request; back at 80x25 the screen is whole again.
tm resize-window -t main -x 60 -y 20
e2e_wait_for "Enlarge the terminal to 80x25 (now 60x20); Ctrl-C leaves."
tm resize-window -t main -x 80 -y 25
e2e_wait_for "Tvr-Setup"
e2e_compare_with_headless TVR=home -- ""
e2e_keys Escape
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "configuration file changed"
[ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "temporary file left behind"

# A direct path to a missing file (created empty), opened on the event manager.
mkdir -p "$E2E_DIR/c/X"
e2e_start env TVR=home TVRDRIVES=C=c "$E2E_BIN" 'C:\X\MAIN.CFG' /EVT
e2e_wait_for 'C:\X\MAIN.CFG'
e2e_compare_with_headless TVR=home TVRDRIVES=C=c -- "" 'C:\X\MAIN.CFG' /EVT
e2e_expect_eq "help of Eventschedules" " Change the EventSchedules" "$(e2e_row 24 | cut -c1-26)"
[ -f "$E2E_DIR/c/X/MAIN.CFG" ] && [ ! -s "$E2E_DIR/c/X/MAIN.CFG" ] || e2e_fail "MAIN.CFG not created empty"
[ -f "$E2E_DIR/home/TOVRIN0.CF~" ] || e2e_fail "no TOVRIN0.CF~ in the home directory"
e2e_keys Escape
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"

# A bad command line: the usage stays readable on the normal screen, exit 1.
e2e_start env TVR=home "$E2E_BIN" 100
e2e_expect_eq "exit code" 1 "$(e2e_wait_exit)"
e2e_wait_for "Usage : TVRSETUP [task] </EVT> </ENH>"
e2e_wait_for "configfile as first parameter."

# --version shows the version of the Information box; --help adds the
# environment and the options files to the usage text.
e2e_expect_eq "--version" "tvrsetup 1.1h" "$("$E2E_BIN" --version)"
help=$("$E2E_BIN" --help)
for text in "Usage : TVRSETUP [task]" "TVREDIT" "VISUAL" "NOBAK" "tvrsetup.cfg, then tvrsetup.<task>"; do
  grep -qF -- "$text" <<<"$help" || e2e_fail "--help lacks: $text"
done

# An unknown option is no file name: the message and the usage, exit 1, no file.
listing=$(ls -R "$E2E_DIR")
(cd "$E2E_DIR" && TVR=home "$E2E_BIN" --bogus) </dev/null >/dev/null 2>"$E2E_DIR/err"
e2e_expect_eq "unknown option: exit code" 1 "$?"
e2e_expect_eq "unknown option: message" "tvrsetup: unknown option --bogus" "$(head -1 "$E2E_DIR/err")"
grep -qF "Usage : TVRSETUP [task]" "$E2E_DIR/err" || e2e_fail "unknown option: no usage text"
rm "$E2E_DIR/err"
e2e_expect_eq "unknown option: nothing created" "$listing" "$(ls -R "$E2E_DIR")"

# A file that cannot be created: the error and its reason stay readable, exit 1.
e2e_start env TVR=missing "$E2E_BIN"
e2e_expect_eq "exit code" 1 "$(e2e_wait_exit)"
e2e_wait_for "Error    : Unable to create File."
e2e_wait_for 'Filename : missing\TOVRIN1.CFG'
e2e_wait_for 'Reason   : No such file or directory'

e2e_done
