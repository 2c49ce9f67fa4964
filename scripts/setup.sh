# Sourced by play.sh and test.sh: installs the Debian packages that are missing, and builds.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-noto-cjk
  rapidjson-dev libssl-dev libfmt-dev libglm-dev libcli11-dev libbox2d-dev libcurl4-openssl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
TEST_PACKAGES=(clang-format openssl git)
# Only fuzz/run.sh needs these: clang 14 fails on the standard library's range views and on lambdas that capture
# structured bindings.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)
# Only bench/window.sh needs these: a display of its own, clicks, and its screenshots.
WINDOW_BENCH_PACKAGES=(xvfb xdotool imagemagick)

# How many compiles and tests run at once: JOBS=4 ./test.sh holds the build to four cores.
JOBS=${JOBS:-$(nproc)}

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  ninja -C "$folder" -j "$JOBS" "$@"
}

# run_tests FOLDER. The game saves after every kill, so the tests' data folders go in memory where that can be had.
run_tests() {
  [ -w /dev/shm ] && export TMPDIR=/dev/shm
  ctest --test-dir "$1" --parallel "$JOBS" --output-on-failure --no-tests=error
}
