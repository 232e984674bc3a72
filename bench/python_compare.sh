#!/usr/bin/env bash
# CPU time of `trelindo --run` against /usr/bin/python3 running the same statements: the sum
# s = s + i for i = 1 .. 1,000,000, bubble sort of 2,000 numbers and the product of two 30 x 30
# matrices. Builds into $BUILD (default build/), writes the flowcharts and their Python twins,
# checks that both print the same, then runs them A/B alternated on one processor and prints the
# medians.
#   bench/python_compare.sh [REPETITIONS] [ENGINE...]    (default: 7 compiled reference)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
repetitions=${1:-7}
shift || true
engines=("$@")
[ "${#engines[@]}" -gt 0 ] || engines=(compiled reference)

./scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELINDO_BENCHMARKS=ON
else
  cmake -S . -B "$build" -DTRELINDO_BENCHMARKS=ON > /dev/null
fi
cmake --build "$build" --target trelindo write_bench_charts

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_bench_charts" "$work"

cat > "$work/suma.py" <<'PY'
s = 0
i = 1
while i <= 1000000:
    s = s + i
    i = i + 1
print(f"s={(s + 2**31) % 2**32 - 2**31}")
PY
cat > "$work/sortowanie.py" <<'PY'
t = [0] * 2001
n = 2000
i = 1
while i <= n:
    t[i] = (i * 7919) - (i * 7919) // 2003 * 2003
    i = i + 1
i = 1
while i < n:
    j = 1
    while j <= n - i:
        if t[j] > t[j + 1]:
            x = t[j]
            t[j] = t[j + 1]
            t[j + 1] = x
        j = j + 1
    i = i + 1
print(f"t[1]={t[1]}")
print(f"t[1000]={t[1000]}")
print("t=(" + ",".join(str(v) for v in t[1:]) + ")")
PY
cat > "$work/macierz.py" <<'PY'
a = [[0] * 31 for _ in range(31)]
b = [[0] * 31 for _ in range(31)]
c = [[0] * 31 for _ in range(31)]
i = 1
while i <= 30:
    j = 1
    while j <= 30:
        a[i][j] = i + j
        b[i][j] = i - j
        j = j + 1
    i = i + 1
i = 1
while i <= 30:
    j = 1
    while j <= 30:
        s = 0
        k = 1
        while k <= 30:
            s = s + a[i][k] * b[k][j]
            k = k + 1
        c[i][j] = s
        j = j + 1
    i = i + 1
print(f"c[1,1]={c[1][1]}")
print(f"c[30,30]={c[30][30]}")
print(f"s={s}")
PY

# Both sides on one processor (PIN_CPU, default 0): on a shared machine two processors can differ
# in speed for minutes, which would fall on one side only.
taskset -c "${PIN_CPU:-0}" /usr/bin/python3 - "$build/trelindo" "$work" "$repetitions" "${engines[@]}" <<'PY'
import os, resource, statistics, subprocess, sys

trelindo, work, repetitions, engines = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
charts = ["suma", "sortowanie", "macierz"]

def command(chart, engine):
    if engine == "python":
        return ["/usr/bin/python3", os.path.join(work, chart + ".py")]
    return [trelindo, "--run", os.path.join(work, chart + ".alg"), "--engine=" + engine]

def cpu_seconds(cmd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return seconds, result.stdout

for chart in charts:
    expected = cpu_seconds(command(chart, "python"))[1]
    for engine in engines:
        if cpu_seconds(command(chart, engine))[1] != expected:
            sys.exit(f"{chart}: trelindo --engine={engine} and python3 print different things")
print("Both print the same for every flowchart.")
print(f"CPU time of {repetitions} A/B runs (whole process): median (best) of each side, and the")
print("median of the ratios of the runs taken in pairs, which the machine's slower moments spoil least:")
for chart in charts:
    times = {engine: [] for engine in engines + ["python"]}
    for _ in range(repetitions):
        for engine in engines:
            times[engine].append(cpu_seconds(command(chart, engine))[0])
            times["python"].append(cpu_seconds(command(chart, "python"))[0])
    python = statistics.median(times["python"])
    python_best = min(times["python"])
    line = f"  {chart:<11} python3 {python * 1000:6.1f} ({python_best * 1000:6.1f}) ms"
    for index, engine in enumerate(engines):
        median = statistics.median(times[engine])
        best = min(times[engine])
        paired = statistics.median(
            t / times["python"][k * len(engines) + index] for k, t in enumerate(times[engine]))
        line += (f" | {engine} {median * 1000:6.1f} ({best * 1000:6.1f}) ms"
                 f" = {paired:4.2f}x")
    print(line)
PY
