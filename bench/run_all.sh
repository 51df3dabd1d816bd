#!/usr/bin/env bash
# Runs every end-to-end family benchmark (ours, LibreOffice Calc under a time limit, the floor
# program where one exists) and prints one table: program, command, ours, peak, Calc, ratio.
#   bench/run_all.sh [build dir] [program ...]
# TAVO_BENCH_LIMIT is the time limit of one run in seconds (600 here unless set); the other
# TAVO_BENCH_* variables pass through to the programs. TAVO_BENCH_LANES=N runs the programs in
# N lanes at once, lane k on cores 2k and 2k+1 (taskset), each lane one program after another,
# so that every program has two cores of its own. Each program's own output is kept in
# <build dir>/bench/run_all/<program>.txt.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
export TAVO_BENCH_LIMIT=${TAVO_BENCH_LIMIT:-600}
lanes=${TAVO_BENCH_LANES:-1}
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  # The end-to-end programs: those that compare with Calc (the host's own ones do not).
  for f in "$build"/bench/bench_*; do
    name=$(basename "$f")
    case $name in bench_io | bench_sheet | bench_functions | bench_floor | bench_open_budget | bench_windows | bench_workbench) continue ;; esac
    [ -x "$f" ] && programs+=("$name")
  done
fi
out="$build/bench/run_all"
mkdir -p "$out"

# Runs programs one after another (on the cores given, if any), each into its own output.
run_lane() {
  local cores=$1
  shift
  for p in "$@"; do
    if [ -n "$cores" ]; then
      taskset -c "$cores" "$build/bench/$p" >"$out/$p.txt" 2>&1
    else
      "$build/bench/$p" >"$out/$p.txt" 2>&1
    fi
    echo "exit $?" >"$out/$p.status"
  done
}

started=$(date +%s)
load="$(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$lanes" -gt 1 ]; then
  pids=()
  for ((k = 0; k < lanes; ++k)); do
    mine=()
    for ((i = k; i < ${#programs[@]}; i += lanes)); do mine+=("${programs[i]}"); done
    [ ${#mine[@]} -gt 0 ] && { run_lane "$((2 * k)),$((2 * k + 1))" "${mine[@]}" & pids+=($!); }
  done
  wait "${pids[@]}"
else
  run_lane "" "${programs[@]}"
fi

{
  echo "machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo), load at the start $load"
  echo "time limit ${TAVO_BENCH_LIMIT} s per run; $lanes lane(s) of two cores; $(($(date +%s) - started)) s in all"
  echo
  echo "| program | command | ours s | peak MiB | Calc s | Calc / ours | goal |"
  echo "|---|---|---|---|---|---|---|"
  for p in "${programs[@]}"; do
    status=$(cat "$out/$p.status" 2>/dev/null || echo "exit ?")
    [ "$status" = "exit 0" ] || echo "| $p | ($status: see $out/$p.txt) | | | | | |"
    # The lines printRatios writes: "<command> ours [>]S s (peak M MiB), Calc [>]S s: Calc / ours [>=]Rx (goal >= Gx)".
    awk -v p="$p" '
      $2 == "ours" && $3 != "without" {
        cmd = $1; ours = $3; peak = $6
        calc = "-"; ratio = "-"; goal = "-"
        if (match($0, /Calc >?[0-9.]+ s/)) { calc = substr($0, RSTART + 5, RLENGTH - 7) }
        if (match($0, /Calc \/ ours [<>=?]*[0-9.]+x/)) { ratio = substr($0, RSTART + 12, RLENGTH - 12) }
        if (match($0, /goal >= [0-9.]+x/)) { goal = ">= " substr($0, RSTART + 8, RLENGTH - 8) }
        if ($0 ~ /no Calc run/) calc = "not run"
        if ($0 ~ /Calc failed/) calc = "failed"
        printf "| %s | %s | %s | %s | %s | %s | %s |\n", p, cmd, ours, peak, calc, ratio, goal
      }' "$out/$p.txt"
  done
} >"$out/table.md"
cat "$out/table.md"
echo
echo "table written to $out/table.md"
