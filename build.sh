#!/usr/bin/env bash
# Set-up and build of zolma on a Debian machine (run as root on a fresh machine).
#   ./build.sh example [FILE]   install what is missing, build, run an example model
#   ./build.sh test             install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build ccache python3 pkg-config
          libgtest-dev googletest libboost-math-dev
          coinor-libclp-dev coinor-libcbc-dev coinor-libipopt-dev coinor-libcoinutils-dev
          glpk-utils coinor-clp coinor-cbc unixodbc unixodbc-dev libsqliteodbc sqlite3
          postgresql odbc-postgresql
          libplplot-dev libsdpa-dev sdpa python3-cvxopt python3-numpy)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# SDPA's packages bring OpenBLAS, which then becomes the system's BLAS and LAPACK and
# with them those of Clp, Ipopt and MUMPS: other rounding, so other iteration counts, and
# a thread per core. The reference libraries, where installed, stay the ones in use.
keep_reference_lapack() {
  local arch lib
  arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
  for lib in blas lapack; do
    local ref="/usr/lib/$arch/$lib/lib$lib.so.3"
    [ -e "$ref" ] || continue
    [ "$(readlink -f "/usr/lib/$arch/lib$lib.so.3")" = "$(readlink -f "$ref")" ] && continue
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo update-alternatives --set "lib$lib.so.3-$arch" "$ref" >/dev/null
  done
}

build() {
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_NOHASHDIR=1
  # Line tables (-g1) are enough for backtraces and perf, and build a third faster than -g.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DZOLMA_TESTS="$1" >/dev/null
  cmake --build build
}

case "${1:-}" in
  example)
    install_missing
    keep_reference_lapack
    build OFF
    ./build/src/zolma < "${2:-examples/transport.zm}"
    ;;
  test)
    install_missing
    keep_reference_lapack
    build ON
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 example [FILE] | test" >&2
    exit 2
    ;;
esac
