#!/usr/bin/env bash
# Takes the reference pictures of window_pictures from the window as it was before six-
# and seven-variable cards, built from that commit (or the one given) with this
# checkout's window_pictures.cpp, into tests/data/window_pictures.
#   tests/app/make_window_pictures.sh [COMMIT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(git -C "$here" rev-parse --show-toplevel)"
commit="${1:-bbbd9577163291cd3070173faf5e9a7e34d40a40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
git -C "$root" archive "$commit" | tar -x -C "$work/src"
cp "$here/window_pictures.cpp" "$work/src/tests/app/window_pictures.cpp"
cat >>"$work/src/app/CMakeLists.txt" <<'CMAKE'
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(window_pictures ${PROJECT_SOURCE_DIR}/tests/app/window_pictures.cpp)
target_link_libraries(window_pictures PRIVATE mincard_window Qt6::Test)
CMAKE
cmake -S "$work/src" -B "$work/build" -G Ninja -DMINCARD_TESTS=OFF -DMINCARD_BENCH=OFF >/dev/null
cmake --build "$work/build" --target window_pictures
rm -rf "$root/tests/data/window_pictures"
"$work/build/app/window_pictures" --write "$root/tests/data/window_pictures"
