#!/usr/bin/env bash
# Installs clang 14 and libFuzzer if missing, builds the fuzz targets of fuzz/
# in build-fuzz/ (coverage, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each one for the given number of seconds (default 60), starting from
# its seeds in fuzz/corpus/<target>/ and the past findings in
# tests/regressions_fuzz/<target>/. Fails on any finding: a crash, a sanitizer
# report or a broken round-trip property. The input that caused it is kept in
# build-fuzz/trouvailles/<target>/, to become a regression test in tests/.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
# BRUMELLE_CONSTRUCTION_FUZZ chooses another build folder.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${BRUMELLE_CONSTRUCTION_FUZZ:-$racine/build-fuzz}"
duree="${1:-60}"
shift || true
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  cibles=(fuzz_aromes fuzz_bases fuzz_alcools fuzz_parametres)
fi

"$racine/scripts/installer-dependances.sh" clang-14 libclang-rt-14-dev
# The compiler is chosen at the first configuration only: changing it later
# would make CMake start the build folder over.
compilateur=()
if [ ! -f "$construction/CMakeCache.txt" ]; then
  compilateur=(-DCMAKE_CXX_COMPILER=clang++-14)
fi
cmake -S "$racine" -B "$construction" "${compilateur[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBRUMELLE_FUZZ=ON -DBRUMELLE_TESTS=OFF >/dev/null
cmake --build "$construction" --target "${cibles[@]}" -j"$(nproc)"

export LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
reussies=0
echouees=0
for cible in "${cibles[@]}"; do
  # New inputs go to the working corpus in build-fuzz/; the seeds stay as they are.
  corpus="$construction/corpus/$cible"
  trouvailles="$construction/trouvailles/$cible"
  journal="$construction/journal-$cible.txt"
  mkdir -p "$corpus" "$trouvailles"
  graines=("$racine/fuzz/corpus/$cible")
  if [ -d "$racine/tests/regressions_fuzz/$cible" ]; then
    graines+=("$racine/tests/regressions_fuzz/$cible")
  fi
  echo "== $cible: ${duree} s"
  if "$construction/fuzz/$cible" -max_total_time="$duree" -max_len=4096 -len_control=20 -timeout=10 \
       -dict="$racine/fuzz/cles.dict" -artifact_prefix="$trouvailles/" -print_final_stats=1 \
       "$corpus" "${graines[@]}" >"$journal" 2>&1; then
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$journal" || true
    reussies=$((reussies + 1))
  else
    tail -n 60 "$journal"
    echo "Finding in $cible: see $trouvailles/ and $journal"
    echouees=$((echouees + 1))
  fi
done
echo "fuzz: $reussies passed, $echouees failed"
[ "$echouees" -eq 0 ]
