#!/usr/bin/env bash
# Builds zolma with AddressSanitizer and UndefinedBehaviorSanitizer (ZOLMA_SANITIZE) in
# build-asan/, then runs the whole test suite and every example model with it. Any
# memory error or undefined behaviour ends the program that met it with a report, so
# the run fails. Run it before landing a large change:
#   scripts/sanitize.sh            build, run the tests and the examples
#   scripts/sanitize.sh examples   the examples only (after a build)
#   scripts/sanitize.sh mutate [ARGS]  damaged models (scripts/mutate.py) after a build
#   scripts/sanitize.sh fuzz [ARGS]    hostile models and commands (scripts/fuzz_input.py)
#   scripts/sanitize.sh solvers [ARGS] random small models through the solvers, checked
#                                      against glpsol (scripts/fuzz_solvers.py)
#   scripts/sanitize.sh writes [ARGS]  every file writer under failing writes
#                                      (scripts/fuzz_writes.py)
#   scripts/sanitize.sh numbers [ARGS] models with numbers at the edges through every
#                                      solver family and report (scripts/fuzz_numbers.py)
#   scripts/sanitize.sh lpfiles [ARGS] damaged LP files through RLPF, leaks looked for
#                                      (scripts/fuzz_lp.py)
#   The hostile library host: build-asan/tests/test_embed_hostile SEED STEPS THREADS
# The three fuzzing modes take --jobs N, --count N and --timeout S; under the load of
# other builds give them long time outs: a run that outlives its time is run again alone.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"
tree="$top/build-asan"

# Leaks are not looked for: the COIN-OR libraries keep static allocations to the end.
# A request too large to be had returns null, as malloc does without the sanitizer: the
# Workspace sizing and the tests of failed growth depend on it.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:halt_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# The sanitizer takes over dlopen, so a module is looked for by its run path (which has
# none) instead of by the run path of the binary that asks: the chart module is found
# through the library path.
export LD_LIBRARY_PATH="$tree/src:$tree/qorda${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

build() {
  export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLMA_SANITIZE=ON \
        -DZOLMA_TESTS=ON >/dev/null
  cmake --build "$tree"
}

# Each example runs in a folder of its own holding a copy of examples/, as a user
# would run it from the top folder; its output goes to the folder's log.
examples() {
  local failed=0 work
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' RETURN
  for model in examples/*.zm; do
    local name dir
    name="$(basename "$model" .zm)"
    dir="$work/$name"
    mkdir -p "$dir"
    cp -r examples "$dir/"
    if (cd "$dir" && ZOLMA_14_HOME="$dir" "$tree/src/zolma" < "examples/$name.zm" \
          > "$dir/output.log" 2>&1); then
      echo "example $name: passed"
    else
      echo "example $name: FAILED"
      tail -n 40 "$dir/output.log"
      failed=$((failed + 1))
    fi
  done
  return "$failed"
}

case "${1:-all}" in
  all)
    build
    # check.model_files and check.stochastic_files_glpk load libqorda into Python
    # through ctypes, where the sanitizer runtime cannot come first; the unit tests of
    # the writers and readers run here instead.
    ctest --test-dir "$tree" --output-on-failure -j "${ZOLMA_TEST_JOBS:-4}" \
          -E '^check\.(model_files|stochastic_files_glpk|fuzz_lp)$'
    examples
    ;;
  examples)
    examples
    ;;
  mutate)
    shift
    python3 scripts/mutate.py --zolma "$tree/src/zolma" "$@"
    ;;
  fuzz)
    shift
    python3 scripts/fuzz_input.py --zolma "$tree/src/zolma" "$@"
    ;;
  solvers)
    shift
    python3 scripts/fuzz_solvers.py --zolma "$tree/src/zolma" --keep "$tree/fuzz-solvers" "$@"
    ;;
  writes)
    shift
    python3 scripts/fuzz_writes.py --zolma "$tree/src/zolma" "$@"
    ;;
  numbers)
    shift
    python3 scripts/fuzz_numbers.py --zolma "$tree/src/zolma" "$@"
    ;;
  lpfiles)
    shift
    ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS#detect_leaks=0:}" \
      python3 scripts/fuzz_lp.py --zolma "$tree/src/zolma" --keep "$tree/lp-mutants" "$@"
    ;;
  *)
    echo "usage: $0 [all|examples|mutate|fuzz|solvers|writes|numbers|lpfiles [ARGS]]" >&2
    exit 2
    ;;
esac
