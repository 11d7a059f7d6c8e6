#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang with ASan and UBSan) and runs
# each for a short while from its committed seed corpus. Any crash, sanitizer report or
# broken invariant fails the script and leaves the input under build/fuzz/findings/.
# Usage: scripts/fuzz-smoke.sh [seconds per target]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target GifReaderFuzz BitmapDecodeFuzz -j "$(nproc)" >/dev/null

run_fuzzer() {
  local name="$1" seeds="$2"
  local findings="build/fuzz/findings/$name"
  local corpus log
  corpus="$(mktemp -d)"
  log="$(mktemp)"
  mkdir -p "$findings"
  # New inputs go to the scratch corpus; the committed seeds are only read.
  if "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
    echo "fuzz-smoke: $name ran $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
      grep -o '[0-9]*$') inputs in ${seconds} s without a finding"
    rm -rf "$corpus" "$log"
  else
    tail -n 60 "$log" >&2
    echo "fuzz-smoke: $name FAILED; inputs in $findings, log in $log" >&2
    rm -rf "$corpus"
    return 1
  fi
}

run_fuzzer GifReaderFuzz fuzz/corpus/gif
run_fuzzer BitmapDecodeFuzz fuzz/corpus/bitmap
