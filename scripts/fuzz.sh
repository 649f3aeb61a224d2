#!/usr/bin/env bash
# Installs clang 14 and libFuzzer if missing, builds the fuzz targets of fuzz/
# in build-fuzz/ (coverage, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each one for the given number of seconds (default 60), starting from
# its seeds in fuzz/corpus/<target>/ and the past findings in
# tests/regressions_fuzz/<target>/. Fails on any finding: a crash, a sanitizer
# report or a broken round-trip property. The input that caused it is kept in
# build-fuzz/trouvailles/<target>/, to become a regression test in tests/.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
# BRUMELLE_CONSTRUCTION_FUZZ chooses another build folder;
# BRUMELLE_FUZZ_EN_MEME_TEMPS=n runs n targets at once.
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
# Preset fuzz: Clang, the core library only, no tests.
(cd "$racine" && cmake --preset fuzz -B "$construction" >/dev/null)
cmake --build "$construction" --target "${cibles[@]}" -j"$(nproc)"

export LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
reussies=0
echouees=0
# One target's run, its outcome in $construction/resultat-<target>.
fuzzer() {
  local cible="$1"
  # New inputs go to the working corpus in build-fuzz/; the seeds stay as they are.
  local corpus="$construction/corpus/$cible"
  local trouvailles="$construction/trouvailles/$cible"
  local journal="$construction/journal-$cible.txt"
  mkdir -p "$corpus" "$trouvailles"
  local graines=("$racine/fuzz/corpus/$cible")
  if [ -d "$racine/tests/regressions_fuzz/$cible" ]; then
    graines+=("$racine/tests/regressions_fuzz/$cible")
  fi
  if "$construction/fuzz/$cible" -max_total_time="$duree" -max_len=4096 -len_control=20 -timeout=10 \
       -dict="$racine/fuzz/cles.dict" -artifact_prefix="$trouvailles/" -print_final_stats=1 \
       "$corpus" "${graines[@]}" >"$journal" 2>&1; then
    echo reussi >"$construction/resultat-$cible"
  else
    echo echoue >"$construction/resultat-$cible"
  fi
}
# BRUMELLE_FUZZ_EN_MEME_TEMPS targets run at once (default 1), each for the
# whole of its time: on a machine with cores to spare, CI runs one per core.
en_meme_temps="${BRUMELLE_FUZZ_EN_MEME_TEMPS:-1}"
for cible in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$en_meme_temps" ]; do
    wait -n || true
  done
  echo "== $cible: ${duree} s"
  rm -f "$construction/resultat-$cible"
  fuzzer "$cible" &
done
wait
for cible in "${cibles[@]}"; do
  journal="$construction/journal-$cible.txt"
  echo "== $cible"
  if [ "$(cat "$construction/resultat-$cible" 2>/dev/null)" = reussi ]; then
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$journal" || true
    reussies=$((reussies + 1))
  else
    tail -n 60 "$journal"
    echo "Finding in $cible: see $construction/trouvailles/$cible/ and $journal"
    echouees=$((echouees + 1))
  fi
done
echo "fuzz: $reussies passed, $echouees failed"
[ "$echouees" -eq 0 ]
