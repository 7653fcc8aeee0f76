#!/usr/bin/env bash
# Builds the libFuzzer harnesses (tests/fuzz) with clang into build-fuzz/ and
# runs each one.
#   --time SECONDS   how long each harness runs (default 600)
#   --jobs N         harnesses run side by side (default 1)
#   --corpus-only    each harness runs once over its corpus, then stops
#   --merge          after the run, new finds are minimised into tests/fuzz/corpus/
#   [harness ...]    only these (default: all of tests/fuzz/fuzz_*.cpp)
# A crash, timeout (> 10 s) or out-of-memory (> 2 GB) input lands in
# build-fuzz/crashes/<harness>/; each run's output is in build-fuzz/logs/.
# New finds gather in build-fuzz/corpus/<harness>/. ZK_FUZZ_BUILD names another
# build folder, ZK_BUILD_JOBS limits the compile jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZK_FUZZ_BUILD:-$here/build-fuzz}
temps=600
jobs=1
corpus_only=0
merge=0
choisis=()
while [ $# -gt 0 ]; do
  case $1 in
    --time) temps=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --corpus-only) corpus_only=1; shift ;;
    --merge) merge=1; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh : option inconnue $1" >&2; exit 2 ;;
    *) choisis+=("$1"); shift ;;
  esac
done

if [ ${#choisis[@]} -eq 0 ]; then
  for f in "$here"/tests/fuzz/fuzz_*.cpp; do choisis+=("$(basename "$f" .cpp)"); done
fi

cmake --no-warn-unused-cli -S "$here" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DZK_FUZZ=ON -DZK_TESTS=OFF -DZK_BENCH=OFF -DZK_PCH=OFF >/dev/null
cmake --build "$build" --target "${choisis[@]}" --parallel "${ZK_BUILD_JOBS:-$(nproc)}"

mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
# The leak check at exit can crash in its own tracer on this clang and glibc
# while it walks the dynamic TLS of loaded plugins: leave that TLS unscanned.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

lancer() {
  local h=$1
  local seeds=$here/tests/fuzz/corpus/$h
  local trouves=$build/corpus/$h
  local crashes=$build/crashes/$h
  local log=$build/logs/$h.log
  mkdir -p "$seeds" "$trouves" "$crashes"
  local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1)
  local statut=0
  if [ "$corpus_only" = 1 ]; then
    "$build/tests/fuzz/$h" "${options[@]}" -runs=0 "$seeds" >"$log" 2>&1 || statut=$?
  else
    "$build/tests/fuzz/$h" "${options[@]}" -max_total_time="$temps" "$trouves" "$seeds" >"$log" 2>&1 || statut=$?
    if [ "$statut" = 0 ] && [ "$merge" = 1 ]; then
      "$build/tests/fuzz/$h" -merge=1 -timeout=10 -rss_limit_mb=2048 "$seeds" "$trouves" >>"$log" 2>&1 || statut=$?
    fi
  fi
  local cov execs
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  execs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1 || true)
  if [ "$statut" = 0 ]; then
    echo "$h : ok, ${execs:-?} exécutions, ${cov:-pas de couverture}"
  else
    echo "$h : ÉCHEC (code $statut), voir $log et $crashes/"
  fi
  return "$statut"
}
export -f lancer
export here build temps corpus_only merge

printf '%s\n' "${choisis[@]}" | xargs -P "$jobs" -I{} bash -c 'lancer {}'
