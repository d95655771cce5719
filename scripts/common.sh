# Shared by scripts/run, scripts/test and scripts/package: install what is missing,
# configure, build.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# What building and running the program needs.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
              fonts-dejavu-core
              xdotool)
# What building the package needs besides: dpkg-shlibdeps and dpkg-buildflags, and file,
# with which cpack finds the programs to give to dpkg-shlibdeps.
PACKAGE_PACKAGES=(dpkg-dev file)
# What the tests and the benchmarks need besides: the test of the installed files validates
# them, the package test builds the package and checks it with lintian, and berkeley-abc,
# a logic synthesis system, reads the PLA files that mincard-cli writes, to show that
# another program takes them as the same function; shared-mime-info's update-mime-database
# reads the installed type of the function file as the desktop will. The test of what a
# screen reader hears reads the real program over the desktop's accessibility bus, as
# Orca does: at-spi2-core starts that bus on a session bus of dbus-run-session (dbus-bin),
# and Debian's Python reads it through the AT-SPI library's bindings (python3-gi,
# gir1.2-atspi-2.0).
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb openbox desktop-file-utils appstream lintian
               berkeley-abc shared-mime-info at-spi2-core dbus-bin python3-gi gir1.2-atspi-2.0
               "${PACKAGE_PACKAGES[@]}")
# scripts/run builds without the tests and benchmarks, so it needs neither GoogleTest nor
# Google Benchmark.
RUN_OPTIONS=(-DMINCARD_TESTS=OFF -DMINCARD_BENCH=OFF)

# Installs the given packages that are not installed yet; calls apt-get only when one is
# missing. Without root and without sudo it names them in one line and stops.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "$(basename "$0"): packages missing; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures the build folder when it is new or when one of the given -DNAME=VALUE options
# differs from its cache; otherwise leaves it as it is, so a second run rebuilds only what
# changed.
configure_in() {
  local dir="$1" option name
  shift
  if [ -f "$dir/build.ninja" ]; then
    local stale=0
    for option in "$@"; do
      name="${option#-D}"
      name="${name%%=*}"
      [ "$(sed -n "s/^$name:[A-Z]*=//p" "$dir/CMakeCache.txt")" = "${option#*=}" ] || stale=1
    done
    [ "$stale" -eq 0 ] && return 0
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}

# The page (web/): the engine built to WebAssembly by Debian's emscripten, bundled with
# the page's TypeScript by esbuild into build-web/site. Node runs the build and the tests;
# Debian's is installed only where the machine has no node of its own.
BUILD_WEB="$ROOT/build-web"
WEB_PACKAGES=(emscripten cmake ninja-build)
command -v node >/dev/null || WEB_PACKAGES+=(nodejs npm)
# The page's tests drive Debian's chromium; poppler's pdftotext reads back the pages of the
# sheet that chromium prints.
WEB_TEST_PACKAGES=(chromium poppler-utils)

# Builds the page into build-web/site; with a folder given, the tests bundled for node
# too. The npm packages are installed from package-lock.json when they are missing or
# older than it.
build_web() {
  # Emscripten's tools run under node and need Debian's acorn, which only Debian's own
  # node finds by itself.
  export NODE_PATH=/usr/share/nodejs
  if [ ! -f "$BUILD_WEB/wasm/build.ninja" ]; then
    emcmake cmake -S "$ROOT" -B "$BUILD_WEB/wasm" -G Ninja -DMINCARD_GUI=OFF -DMINCARD_TESTS=OFF \
      -DMINCARD_BENCH=OFF
  fi
  cmake --build "$BUILD_WEB/wasm"
  local installed="$ROOT/web/node_modules/.package-lock.json"
  if [ ! -f "$installed" ] || [ "$ROOT/web/package-lock.json" -nt "$installed" ]; then
    (cd "$ROOT/web" && npm ci --no-audit --no-fund)
  fi
  node "$ROOT/web/build.mjs" "$BUILD_WEB/wasm/web/mincard.js" "$BUILD_WEB/site" "$@"
}
