#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (not part of the normal build) and, with "run SECONDS",
# runs each for that long on its corpus (tests/devices/corpus/, tests/gs1/corpus), merging what it
# finds useful.
#   fuzz/build.sh            build into build-fuzz/
#   fuzz/build.sh run 180    build, then fuzz each target for 180 s
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/build-fuzz"
mkdir -p "$OUT"
FLAGS=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -DQT_NO_CAST_FROM_ASCII
       -I"$ROOT/fuzz" -I"$ROOT/src")
read -r -a QT <<<"$(pkg-config --cflags --libs Qt6Core)"
COMMON=("$ROOT/fuzz/FuzzHarness.cpp" "$ROOT/src/devices/U_RotinaBalanca.cpp" "$ROOT/src/platform/serial/PacketFramer.cpp"
        "$ROOT/src/platform/database/DisplayFormat.cpp")
for target in balanca packet; do
  clang++ "${FLAGS[@]}" "$ROOT/fuzz/fuzz_$target.cpp" "${COMMON[@]}" "${QT[@]}" -o "$OUT/fuzz_$target"
done
clang++ "${FLAGS[@]}" "$ROOT/fuzz/fuzz_gs1.cpp" "$ROOT/fuzz/Gs1FuzzHarness.cpp" "$ROOT/src/gs1/Gs1ElementString.cpp" \
  "$ROOT/src/gs1/Gs1Identifiers.cpp" "$ROOT/src/gs1/Gs1Montagem.cpp" "$ROOT/src/gs1/Gs1DigitalLink.cpp" "${QT[@]}" -o "$OUT/fuzz_gs1"
echo "built $OUT/fuzz_balanca $OUT/fuzz_packet $OUT/fuzz_gs1"

if [ "${1:-}" = run ]; then
  seconds="${2:-180}"
  for target in balanca packet gs1; do
    corpus="$ROOT/tests/devices/corpus/$target"
    [ "$target" = gs1 ] && corpus="$ROOT/tests/gs1/corpus"
    found="$OUT/found_$target"
    mkdir -p "$corpus" "$found"
    "$OUT/fuzz_$target" -max_total_time="$seconds" -max_len=512 "$found" "$corpus"
    # Keep only the inputs that reach code the others do not (edges, not hit counts).
    rm -rf "$OUT/min_$target" && mkdir -p "$OUT/min_$target"
    "$OUT/fuzz_$target" -merge=1 -use_counters=0 "$OUT/min_$target" "$corpus" "$found"
    rm -rf "$corpus" && mv "$OUT/min_$target" "$corpus"
  done
fi
