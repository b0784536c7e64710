#!/usr/bin/env bash
# Fuzzes every parser of outside input with libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer (clang from Debian: apt-get install clang libclang-rt-14-dev), each target for a set
# time, starting from its corpus in tests/fuzz/corpus. An input that crashes a target is copied
# into that corpus, so the test command replays it from then on; the new inputs that widen
# coverage stay in out/fuzz/<target> (merge some by hand with -merge=1 to keep the corpus small).
#   bash bench/fuzz.sh [SECONDS_PER_TARGET (default 60)] [TARGET ...]
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings contents_ini version_page conditions query_list reading_list font_permission replace_list book_text)
build="$ROOT/build/fuzz"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$build" -DKX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" -j2 --target "${targets[@]/%/_fuzz}" >/dev/null || exit 1

found=0
for t in "${targets[@]}"; do
    work="$ROOT/out/fuzz/$t"
    mkdir -p "$work/corpus" "$work/crashes"
    rm -f "$work/crashes/"*
    cp -n "$ROOT/tests/fuzz/corpus/$t/"* "$work/corpus/" 2>/dev/null
    "$build/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -artifact_prefix="$work/crashes/" "$work/corpus" >"$work/log.txt" 2>&1
    status=$?
    runs=$(grep -o '^Done [0-9]* runs' "$work/log.txt" | grep -o '[0-9]*')
    cov=$(grep -o 'cov: [0-9]*' "$work/log.txt" | tail -1)
    echo "$t: ${runs:-?} runs, ${cov:-cov ?}, corpus $(ls "$work/corpus" | wc -l) inputs, exit $status"
    for crash in "$work/crashes/"*; do
        [ -f "$crash" ] || continue
        found=1
        cp "$crash" "$ROOT/tests/fuzz/corpus/$t/"
        echo "  crash kept as tests/fuzz/corpus/$t/$(basename "$crash") (log: $work/log.txt)"
    done
done
exit $found
