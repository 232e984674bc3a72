#!/usr/bin/env bash
# CPU time of `trelindo --run` against the same statements in CPython and in Lua 5.4: the sum
# s = s + i for i = 1 .. 1,000,000, bubble sort of 2,000 numbers and the product of two 30 x 30
# matrices. The Python and Lua twins are written as their users write them, inside a function,
# so that every variable is a local one. Builds into $BUILD (default build-release/, a Release
# build), writes the flowcharts and their twins, checks that all print the same, then runs them
# A/B alternated, niced, on one processor, and prints the medians.
#   bench/python_compare.sh [REPETITIONS] [ENGINE...]    (default: 11 register compiled)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-release}
repetitions=${1:-11}
shift || true
engines=("$@")
[ "${#engines[@]}" -gt 0 ] || engines=(register compiled)

./scripts/setup.sh lua5.4
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELINDO_BENCHMARKS=ON
else
  cmake -S . -B "$build" -DTRELINDO_BENCHMARKS=ON > /dev/null
fi
nice -n 5 cmake --build "$build" --target trelindo write_bench_charts

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_bench_charts" "$work"

cat > "$work/suma.py" <<'PY'
def main():
    s = 0
    i = 1
    while i <= 1000000:
        s = s + i
        i = i + 1
    print(f"s={(s + 2**31) % 2**32 - 2**31}")

main()
PY
cat > "$work/sortowanie.py" <<'PY'
def main():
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

main()
PY
cat > "$work/macierz.py" <<'PY'
def main():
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
    s = 0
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

main()
PY
cat > "$work/suma.lua" <<'LUA'
local function main()
  local s = 0
  local i = 1
  while i <= 1000000 do
    s = s + i
    i = i + 1
  end
  print("s=" .. (s + (1 << 31)) % (1 << 32) - (1 << 31))
end
main()
LUA
cat > "$work/sortowanie.lua" <<'LUA'
local function main()
  local t = {}
  for k = 1, 2001 do t[k] = 0 end
  local n = 2000
  local i = 1
  while i <= n do
    t[i] = (i * 7919) - (i * 7919) // 2003 * 2003
    i = i + 1
  end
  i = 1
  while i < n do
    local j = 1
    while j <= n - i do
      if t[j] > t[j + 1] then
        local x = t[j]
        t[j] = t[j + 1]
        t[j + 1] = x
      end
      j = j + 1
    end
    i = i + 1
  end
  print("t[1]=" .. t[1])
  print("t[1000]=" .. t[1000])
  print("t=(" .. table.concat(t, ",", 1, n) .. ")")
end
main()
LUA
cat > "$work/macierz.lua" <<'LUA'
local function main()
  local a, b, c = {}, {}, {}
  for i = 1, 30 do a[i], b[i], c[i] = {}, {}, {} end
  local i = 1
  while i <= 30 do
    local j = 1
    while j <= 30 do
      a[i][j] = i + j
      b[i][j] = i - j
      j = j + 1
    end
    i = i + 1
  end
  local s = 0
  i = 1
  while i <= 30 do
    local j = 1
    while j <= 30 do
      s = 0
      local k = 1
      while k <= 30 do
        s = s + a[i][k] * b[k][j]
        k = k + 1
      end
      c[i][j] = s
      j = j + 1
    end
    i = i + 1
  end
  print("c[1,1]=" .. c[1][1])
  print("c[30,30]=" .. c[30][30])
  print("s=" .. s)
end
main()
LUA

# Every side on one processor (PIN_CPU, default 0): on a shared machine two processors can differ
# in speed for minutes, which would fall on one side only.
nice -n 5 taskset -c "${PIN_CPU:-0}" /usr/bin/python3 - "$build/trelindo" "$work" "$repetitions" "${engines[@]}" <<'PY'
import os, resource, statistics, subprocess, sys

trelindo, work, repetitions, engines = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
charts = ["suma", "sortowanie", "macierz"]
twins = {"python": ["/usr/bin/python3"], "lua": ["/usr/bin/lua5.4"]}

def command(chart, side):
    if side in twins:
        return twins[side] + [os.path.join(work, chart + (".py" if side == "python" else ".lua"))]
    return [trelindo, "--run", os.path.join(work, chart + ".alg"), "--engine=" + side]

def cpu_seconds(cmd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return seconds, result.stdout

sides = engines + list(twins)
for chart in charts:
    expected = cpu_seconds(command(chart, "python"))[1]
    for side in sides:
        if cpu_seconds(command(chart, side))[1] != expected:
            sys.exit(f"{chart}: {side} and python3 print different things")
print("All print the same for every flowchart.")
print(f"CPU time (user + sys) of the whole process, {repetitions} rounds, each running every side")
print("once in turn: the median of each side, and the medians of the ratios taken within a round,")
print("which the machine's slower moments spoil least:")
for chart in charts:
    times = {side: [] for side in sides}
    for _ in range(repetitions):
        for side in sides:
            times[side].append(cpu_seconds(command(chart, side))[0])
    line = f"  {chart:<11}"
    for side in sides:
        line += f" {side} {statistics.median(times[side]) * 1000:6.1f} ms |"
    print(line.rstrip(" |"))
    for engine in engines:
        ratios = [statistics.median(t / u for t, u in zip(times[engine], times[twin]))
                  for twin in twins]
        print(f"  {'':<11} {engine} = {ratios[0]:4.2f}x python3, {ratios[1]:4.2f}x lua5.4")
PY
