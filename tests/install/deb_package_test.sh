#!/usr/bin/env bash
# CPack makes a Debian package of section games with its library dependencies worked out; it
# holds the installed files, and its program runs headless from where dpkg -x unpacks it.
#   deb_package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/zoret_*.deb)"

contents="$(dpkg-deb --contents "$deb")"
for file in ./usr/bin/zoret ./usr/share/man/man6/zoret.6 "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/16x16/apps/$id.png" \
  "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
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
out="$("$work/root/usr/bin/zoret" --headless --clock 0 --keys-text '4\n' --dump-text || [ $? -eq 3 ])"
grep -q 'How many players (3/4)? 4' <<<"$out" || { echo "the unpacked program did not run: $out"; exit 1; }
echo "package ok"
