#!/usr/bin/env bash
# The sanitizer run of CI: one clang build with ASan, UBSan and the fuzzer's coverage counters
# (TRELINDO_FUZZ) runs the whole suite without a display, then each fuzz target for a bounded
# time on its seeds.
#   FUZZ_SECONDS   time per fuzz target (default 60)
#   SANITIZE_BUILD build folder (default build-sanitize)
#   JOBS           parallel build and test jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
build_dir=${SANITIZE_BUILD:-build-sanitize}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Without -Werror: ./test.sh already holds the code to no warnings. --fresh: a folder that an
# earlier version of this script configured for gcc cannot switch compilers otherwise.
cmake --fresh -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTRELINDO_TESTS=ON -DTRELINDO_FUZZ=ON
cmake --build "$build_dir" -j "$jobs"
# What only runs other programs on what ours made (the compilers of generated code and runtimes,
# the install layout, the file type, the source format) ran in ./test.sh; under the sanitizers it
# would check nothing more of our code. The screen reader's view needs a display and a bus.
once='^(SourceFormat|AccessibleTree|Install\.|FileTypeTest|Runtimes/|Flowcharts/GeneratedCodeRun|GeneratedPythonRun)'
(cd "$build_dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -E "$once")

targets=(alg_file line run code)
"$build_dir/fuzz/make_fuzz_seeds" examples "$build_dir/fuzz/seeds"
for target in "${targets[@]}"; do
  corpora=("$build_dir/fuzz/corpus/$target" "$build_dir/fuzz/seeds/$target")
  if [ -d "fuzz/regressions/$target" ]; then
    corpora+=("fuzz/regressions/$target")
  fi
  mkdir -p "${corpora[0]}"
  echo "Fuzzing $target for $seconds s"
  "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build_dir/fuzz/finding-$target-" "${corpora[@]}"
done
