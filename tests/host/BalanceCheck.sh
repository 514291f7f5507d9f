#!/bin/sh
# balance on one short round per mode: the CSV has its header, a round row
# of each mode and sample rows; with gnuplot, the four plots are PNG files.
# Usage: BalanceCheck.sh BALANCE PLAYER DIR [GNUPLOT]
set -u
balance=$1 player=$2 dir=$3 gnuplot=${4:-}
rm -rf "$dir"
"$balance" --rounds 1 --seconds 25 --jobs 2 --out "$dir" --player "$player" || { echo "balance failed"; exit 1; }
csv=$dir/balance.csv
head -n 1 "$csv" | grep -q '^record,mode,seed,round,time,kills,' || { echo "no header in $csv"; exit 1; }
for mode in normal difficult; do
  grep -q "^round,$mode,1,1," "$csv" || { echo "no $mode round row in $csv"; exit 1; }
  grep -q "^sample,$mode,1,1,20.00," "$csv" || { echo "no $mode samples in $csv"; exit 1; }
done
grep -q '^difficult,20,' "$dir/curves.csv" || { echo "no curves"; exit 1; }
if [ -n "$gnuplot" ] && [ "${gnuplot%NOTFOUND}" = "$gnuplot" ]; then
  for plot in survival kills monsters coins; do
    head -c 8 "$dir/$plot.png" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "no $plot.png"; exit 1; }
  done
else
  echo "gnuplot is not installed: plots not checked"
fi
echo "balance: CSV and plots as expected"
