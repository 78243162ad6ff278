#!/usr/bin/env bash
# The package preset builds, in a scratch folder, the Debian package that packagers make: it holds
# the installed files with the program in /usr/games, its library dependencies are worked out,
# its program runs headless from where dpkg -x unpacks it, and lintian finds no error, no warning
# and no lack of hardening in it.
#   deb_package_test.sh SOURCE_DIR APP_ID
set -euo pipefail
source_dir="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

build="$work/build"
{
  (cd "$source_dir" && cmake --preset package -B "$build") &&
    cmake --build "$build" -j 4 &&
    (cd "$build" && cpack)
} >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
deb="$(ls "$build"/zoret_*.deb)"

contents="$(dpkg-deb --contents "$deb")"
for file in ./usr/games/zoret ./usr/share/man/man6/zoret.6.gz \
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/16x16/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/doc/zoret/copyright ./usr/share/doc/zoret/changelog.gz; do
  if ! grep -q " $file\$" <<<"$contents"; then
    echo "missing from the package: $file"
    echo "$contents"
    exit 1
  fi
done

[ "$(dpkg-deb --field "$deb" Section)" = games ] || { echo "the package is not in section games"; exit 1; }
depends="$(dpkg-deb --field "$deb" Depends)"
for library in libc6 libsdl2 libpng; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done

dpkg -x "$deb" "$work/root"
out="$("$work/root/usr/games/zoret" --headless --clock 0 --keys-text '4\n' --dump-text || [ $? -eq 3 ])"
grep -q 'How many players (3/4)? 4' <<<"$out" || { echo "the unpacked program did not run: $out"; exit 1; }

# Every tag lintian shows, its notes (I:) included; the package has no override file.
status=0
report="$(lintian --fail-on error,warning --display-info "$deb" 2>&1)" || status=$?
if [ "$status" -ne 0 ] || grep -q 'hardening' <<<"$report"; then
  echo "lintian rejects the package (status $status):"
  echo "$report"
  exit 1
fi
echo "$report"
echo "package ok"
