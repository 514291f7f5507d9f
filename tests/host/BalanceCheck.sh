#!/bin/sh
# balance on short rounds: the baseline and two variants, one of which
# fails and is skipped with its error; the CSV has both variants' rows, the
# table both variants; the same rounds handed to GNU parallel on ':' give
# the same rows, curves and table, also from the package sent with
# --transfer.
# Usage: BalanceCheck.sh BALANCE PLAYER DIR FIXTURES
set -u
balance=$1 player=$2 dir=$3 fixtures=$4
rm -rf "$dir"
mkdir -p "$dir"
fail() { echo "$*"; exit 1; }

"$balance" --rounds 2 --seconds 25 --jobs 4 --out "$dir/local" --player "$player" \
  --variant gun2="$fixtures/variant-gun2.lua" --variant broken="$fixtures/variant-broken.lua" \
  >"$dir/local.out" 2>"$dir/local.err"
status=$?
cat "$dir/local.out" "$dir/local.err"
[ $status -eq 1 ] || fail "balance exited $status, not 1 for the skipped variant"
grep -q "variant broken (.*variant-broken.lua) fails to run and is skipped" "$dir/local.err" || fail "no skip message"
grep -q "variant-broken.lua:3: attempt to perform arithmetic on a nil value" "$dir/local.err" || fail "no error line"
grep -q "failed (see" "$dir/local.err" && fail "a round failed"

csv=$dir/local/balance.csv
head -n 1 "$csv" | grep -q '^variant,record,mode,seed,round,time,kills,' || fail "no header in $csv"
for variant in baseline gun2; do
  for mode in normal difficult; do
    grep -q "^$variant,round,$mode,2,1,25\.[0-9]*,.*,time limit," "$csv" || fail "no $variant $mode round row"
    grep -q "^$variant,sample,$mode,1,1,20.00," "$csv" || fail "no $variant $mode samples"
  done
done
grep -q "^broken," "$csv" && fail "the broken variant has rows"
grep -q '^gun2,difficult,20,2,1.000,' "$dir/local/curves.csv" || fail "no curves"
for mode in normal difficult; do
  grep -q "^$mode mode" "$dir/local/summary.txt" || fail "no $mode table"
done
grep -Eq '^gun2 +2  25\.[0-9] \+0\.0 \[\+0\.0, \+0\.0\] ' "$dir/local/summary.txt" || fail "no gun2 line in the table"
grep -q '^gun2,normal,2,2,kills_per_min,' "$dir/local/summary.csv" || fail "no summary.csv"
for plot in survival kills monsters coins; do
  grep -q '<polyline' "$dir/local/$plot.svg" || fail "no lines in $plot.svg"
done

# The same rounds through GNU parallel on this machine.
if ! command -v parallel >/dev/null 2>&1; then
  echo "GNU parallel is not installed: the --hosts path not checked"
  exit 0
fi
echo ":" >"$dir/hosts"
"$balance" --rounds 2 --seconds 25 --jobs 4 --out "$dir/parallel" --player "$player" --hosts "$dir/hosts" \
  --variant gun2="$fixtures/variant-gun2.lua" || fail "balance --hosts failed"
# The package sent to the host (here this machine): the player runs from
# its unpacked copy.
"$balance" --rounds 2 --seconds 25 --jobs 4 --out "$dir/transfer" --player "$player" --hosts "$dir/hosts" \
  --transfer --variant gun2="$fixtures/variant-gun2.lua" || fail "balance --hosts --transfer failed"
grep -q "/package/project/" "$dir/transfer/runs/gun2-normal-1.log" || fail "not run from the package"
# rss_kb, the last column, is each process's own.
for run in local parallel transfer; do
  sed 's/,[0-9]*$//' "$dir/$run/balance.csv" >"$dir/$run.rows"
done
cmp "$dir/local.rows" "$dir/parallel.rows" || fail "the rows through parallel differ"
cmp "$dir/local.rows" "$dir/transfer.rows" || fail "the rows of the sent package differ"
cmp "$dir/local/curves.csv" "$dir/parallel/curves.csv" || fail "the curves through parallel differ"
cmp "$dir/local/summary.txt" "$dir/parallel/summary.txt" || fail "the table through parallel differs"
echo "balance: variants, table, plots and the parallel path as expected"
