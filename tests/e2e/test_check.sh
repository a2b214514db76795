#!/usr/bin/env bash
# tvrsetup --check: what a save would drop or change, as FILE:LINE: message
# on standard output, without a terminal, touching nothing; the exit code
# tells whether a save keeps every line's meaning.
source "$(dirname "$0")/lib.sh" "$@"

cp -r "$TVR_SOURCE_DIR/demo" "$E2E_DIR/home"
listing() { find "$E2E_DIR/home" -printf '%p %s %T@\n' | sort; }
before=$(listing)
cd "$E2E_DIR"

TVR=home "$E2E_BIN" --check </dev/null >out 2>err
e2e_expect_eq "demo: exit code" 1 "$?"
e2e_expect_eq "demo: findings" \
  "home\\TOVRIN1.CFG:112: HydraRxWin: a save writes this setting as unset
home\\TOVRIN1.CFG:145: %task=1%: a task condition; a save drops this line
home\\TOVRIN1.CFG:146: Baudrate: \"%baud%\" is no number, the speed read before stays; a save drops this line
home\\TOVRIN1.CFG:147: ComPort=2: no keyword (a keyword ends at a blank, a tab or \";\"); a save drops this line" \
  "$(cat out)"
[ ! -s err ] || e2e_fail "demo: messages on standard error: $(cat err)"

# What a save writes keeps every line's meaning.
TVR=home "$E2E_BIN" --print </dev/null >saved.cfg
"$E2E_BIN" --check saved.cfg </dev/null >out 2>err
e2e_expect_eq "saved file: exit code" 0 "$?"
[ ! -s out ] || e2e_fail "saved file: findings: $(cat out)"
e2e_expect_eq "nothing created, changed or deleted" "$before" "$(listing)"

# A file that cannot be read.
TVR=home "$E2E_BIN" --check 7 </dev/null >out 2>err
e2e_expect_eq "missing file: exit code" 2 "$?"
grep -q 'cannot read home.TOVRIN7.CFG' err || e2e_fail "missing file: message: $(cat err)"
[ ! -e home/TOVRIN7.CFG ] || e2e_fail "missing file was created"

e2e_done
