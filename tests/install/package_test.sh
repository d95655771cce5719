#!/usr/bin/env bash
# Makes the Debian package of the build with cpack, as scripts/package does, and checks
# it: its version, dependencies found by dpkg-shlibdeps (the Qt libraries, nothing of the
# build), the programs run from a scratch root unpacked with dpkg -x, and no lintian error
# or warning.
#   package_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build="$1" version="$2" id="$3"
source "$(dirname "$0")/../shell_checks.sh"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/out/mincard_*.deb)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
names="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libqt6svg6; do
  grep -qxF "$library" <<<"$names" || fail "Depends lacks $library"
done
! grep -qE 'gtest|gmock|benchmark|-dev$' <<<"$names" || fail "Depends names build packages"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
  fail "the package does not recommend Qt's translations"

dpkg -x "$deb" "$scratch/root"
bin="$scratch/root/usr/bin"
[ -f "$scratch/root/usr/share/applications/$id.desktop" ] || fail "the desktop entry is missing"
answers="$("$bin/mincard-cli" --vars 3)" || fail "mincard-cli --vars 3 failed"
[ "$answers" = $'^B& C v  B&^C v ^A&^B\n^B& C v  B&^C v ^A&^C' ] ||
  fail "mincard-cli --vars 3 printed: $answers"
shown="$(QT_QPA_PLATFORM=offscreen "$bin/mincard" --version)" || fail "mincard --version failed"
[ "$shown" = "mincard $version" ] || fail "mincard --version printed '$shown'"

lintian --fail-on error,warning --tag-display-limit 0 --info "$deb" ||
  fail "lintian reports an error or a warning"

finish "the package passed"
