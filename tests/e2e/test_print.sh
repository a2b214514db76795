#!/usr/bin/env bash
# tvrsetup --print: the configuration as a save would write it, on standard
# output, without a terminal, touching nothing; and tvrsetup --check, which
# reads the same way and lists what a save would drop or change.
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

# The findings name the file by its host path, so that an editor can open it at the line.
TVR=home "$E2E_BIN" --check </dev/null >out 2>err
e2e_expect_eq "--check: exit code" 1 "$?"
e2e_expect_eq "--check: findings" \
  "home/TOVRIN1.CFG:112: HydraRxWin: a save writes this setting as unset
home/TOVRIN1.CFG:145: %task=1%: a task condition; a save drops this line
home/TOVRIN1.CFG:146: Baudrate: \"%baud%\" is no number, the speed read before stays; a save drops this line
home/TOVRIN1.CFG:147: ComPort=2: no keyword (a keyword ends at a blank, a tab or \";\"); a save drops this line" \
  "$(cat out)"
[ ! -s err ] || e2e_fail "--check: messages on standard error: $(cat err)"
# What a save writes keeps every line's meaning.
"$E2E_BIN" --check "$golden/demo_comments.cfg" </dev/null >out
e2e_expect_eq "--check of what a save writes: exit code" 0 "$?"
[ ! -s out ] || e2e_fail "--check of what a save writes: findings: $(cat out)"
e2e_expect_eq "nothing created, changed or deleted" "$before" "$(listing)"

# A file that cannot be read: a clear message and exit 1, and no file appears.
TVR=home "$E2E_BIN" --print 7 </dev/null >out 2>err
e2e_expect_eq "missing file: exit code" 1 "$?"
grep -q 'cannot read home.TOVRIN7.CFG' err || e2e_fail "missing file: message: $(cat err)"
[ ! -e home/TOVRIN7.CFG ] || e2e_fail "missing file was created"
[ ! -s out ] || e2e_fail "missing file: output written"
TVR=home "$E2E_BIN" --check 7 </dev/null >out 2>err
e2e_expect_eq "--check of a missing file: exit code" 2 "$?"
grep -q 'cannot read home.TOVRIN7.CFG' err || e2e_fail "--check of a missing file: $(cat err)"
[ ! -e home/TOVRIN7.CFG ] || e2e_fail "--check: missing file was created"

# A full disk is a failure, never a success.
if [ -w /dev/full ]; then
  TVR=home "$E2E_BIN" --print >/dev/full 2>err </dev/null
  e2e_expect_eq "full disk: exit code" 1 "$?"
fi

e2e_done
