#!/usr/bin/env bash
# A save into a directory that has become read-only fails with the reason,
# returns to the menu with the edit kept, and the same session saves once the
# directory is writable again; the old text is kept as TOVRIN1.BAK.
source "$(dirname "$0")/lib.sh" "$@"

e2e_comport_fixture

# Root writes into a read-only directory as into any other: then the program
# runs as nobody, for whom the directory really is read-only.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null; then echo "skip: running as root without setpriv"; exit 0; fi
  chmod 755 "$E2E_DIR"
  chown -R nobody "$E2E_DIR/home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

e2e_start env TVR=home "${as_user[@]}" "$E2E_BIN"
e2e_wait_for "Line 1"
e2e_edit_comport
e2e_keys Escape
e2e_wait_for "Hard- and softwaresettings"
e2e_keys Escape
e2e_wait_for "Changes have been made"
chmod 555 "$E2E_DIR/home"
e2e_keys Y
e2e_wait_for "Unable to save File."
e2e_wait_for "Permission denied"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/original" || e2e_fail "file changed by the failed save"
e2e_keys Enter                     # back in the Modem menu the question came from
e2e_wait_for "Hard- and softwaresettings"
if e2e_screen | grep -qF "Unable to save"; then e2e_fail "error box still shown"; fi
e2e_expect_eq "still running" "" "$(cat "$E2E_DIR/rc" 2>/dev/null)"

chmod 755 "$E2E_DIR/home"
e2e_keys Escape
e2e_wait_for "Changes have been made"
e2e_keys Y
e2e_expect_eq "exit code" 0 "$(e2e_wait_exit)"
cmp -s "$E2E_DIR/home/TOVRIN1.CFG" "$E2E_DIR/expected" || e2e_fail "the second save differs"
cmp -s "$E2E_DIR/home/TOVRIN1.BAK" "$E2E_DIR/original" || e2e_fail "TOVRIN1.BAK is not the old file"
[ ! -e "$E2E_DIR/home/TOVRIN1.CF~" ] || e2e_fail "temporary file left"

e2e_done
