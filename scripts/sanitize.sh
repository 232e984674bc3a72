#!/usr/bin/env bash
# The sanitizer run of CI: the whole suite built with ASan and UBSan and run without a display,
# then each fuzz target built with clang and run for a bounded time on its seeds.
#   FUZZ_SECONDS   time per fuzz target (default 60)
#   SANITIZE_BUILD folder of the sanitized suite (default build-sanitize)
#   FUZZ_BUILD     folder of the fuzz targets (default build-fuzz)
#   JOBS           parallel build and test jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
suite_dir=${SANITIZE_BUILD:-build-sanitize}
fuzz_dir=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Without -Werror: the instrumentation makes gcc's flow warnings misfire (stringop-overflow on
# vectors sized at run time), and ./test.sh already holds the code to no warnings.
cmake -S . -B "$suite_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRELINDO_TESTS=ON -DTRELINDO_WERROR=OFF -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
cmake --build "$suite_dir" -j "$jobs"
# What only runs other programs on what ours made (the compilers of generated code and runtimes,
# the install layout, the file type, the source format) ran in ./test.sh; under the sanitizers it
# would check nothing more of our code.
once='^(SourceFormat|Install\.|FileTypeTest|Runtimes/|Flowcharts/GeneratedCodeRun|GeneratedPythonRun)'
(cd "$suite_dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -E "$once")

targets=(alg_file line run code)
CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRELINDO_TESTS=OFF -DTRELINDO_FUZZ=ON
cmake --build "$fuzz_dir" -j "$jobs" --target make_fuzz_seeds "${targets[@]/#/fuzz_}"
"$fuzz_dir/fuzz/make_fuzz_seeds" examples "$fuzz_dir/fuzz/seeds"
for target in "${targets[@]}"; do
  corpora=("$fuzz_dir/fuzz/corpus/$target" "$fuzz_dir/fuzz/seeds/$target")
  if [ -d "fuzz/regressions/$target" ]; then
    corpora+=("fuzz/regressions/$target")
  fi
  mkdir -p "${corpora[0]}"
  echo "Fuzzing $target for $seconds s"
  "$fuzz_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$fuzz_dir/fuzz/finding-$target-" "${corpora[@]}"
done
