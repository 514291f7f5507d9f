#!/bin/sh
# StopBySignal.sh SIGNAL EXPECT PLAYER ARGS...
# Starts the player, sends SIGNAL two seconds later and requires it gone
# within ten more; EXPECT is "clean" (exit 0) or "signal" (ended by it).
sig=$1
expect=$2
shift 2
"$@" &
pid=$!
sleep 2
kill -s "$sig" "$pid"
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
if kill -0 "$pid" 2>/dev/null; then
  kill -s KILL "$pid"
  wait "$pid"
  echo "the player still ran 10 s after SIG$sig"
  exit 1
fi
wait "$pid"
status=$?
echo "the player ended with status $status after SIG$sig"
case "$expect" in
  clean) [ "$status" -eq 0 ] ;;
  signal) [ "$status" -gt 128 ] ;;
esac
