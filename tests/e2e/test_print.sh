#!/usr/bin/env bash
# tvrsetup --print: the configuration as a save would write it, on standard
# output, without a terminal, touching nothing.
source "$(dirname "$0")/lib.sh" "$@"
golden="$TVR_SOURCE_DIR/tests/config/golden"

cp -r "$TVR_SOURCE_DIR/demo" "$E2E_DIR/home"
listing() { find "$E2E_DIR/home" -printf '%p %s %T@\n' | sort; }
before=$(listing)
cd "$E2E_DIR"

TVR=home "$E2E_BIN" --print </dev/null >out 2>err
e2e_expect_eq "exit code" 0 "$?"
cmp -s out "$golden/demo_comments.cfg" || e2e_fail "--print differs from the golden file"
TVR=home "$E2E_BIN" --print --no-comments </dev/null >out 2>err
cmp -s out "$golden/demo_commands.cfg" || e2e_fail "--print --no-comments differs"
# The task, the NOREM option and a direct path follow the rules of start-up.
TVR=home TVRSETUP=norem "$E2E_BIN" --print 1 </dev/null >out
cmp -s out "$golden/demo_commands.cfg" || e2e_fail "NOREM not honoured"
"$E2E_BIN" --print home/tovrin1.cfg </dev/null >out
cmp -s out "$golden/demo_comments.cfg" || e2e_fail "direct path not read"
e2e_expect_eq "nothing created, changed or deleted" "$before" "$(listing)"

# A file that cannot be read: a clear message and exit 1, and no file appears.
TVR=home "$E2E_BIN" --print 7 </dev/null >out 2>err
e2e_expect_eq "missing file: exit code" 1 "$?"
grep -q 'cannot read home.TOVRIN7.CFG' err || e2e_fail "missing file: message: $(cat err)"
[ ! -e home/TOVRIN7.CFG ] || e2e_fail "missing file was created"
[ ! -s out ] || e2e_fail "missing file: output written"

# A full disk is a failure, never a success.
if [ -w /dev/full ]; then
  TVR=home "$E2E_BIN" --print >/dev/full 2>err </dev/null
  e2e_expect_eq "full disk: exit code" 1 "$?"
fi

e2e_done
