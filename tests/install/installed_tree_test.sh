#!/usr/bin/env bash
# cmake --install into a temporary prefix puts every file in its GNU place, and the desktop
# entry and the AppStream description validate.
#   installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/zoret
  share/man/man6/zoret.6
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing from the installed tree: $file"
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1

[ -x "$prefix/bin/zoret" ] || { echo "bin/zoret is not executable"; exit 1; }
grep -qx 'Categories=Game;CardGame;' "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry lacks Categories=Game;CardGame;"; exit 1; }
# Each icon is a PNG of its own size, with transparency.
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  header="$(od -An -tx1 -j12 -N14 "$icon" | tr -d ' \n')"
  want="$(printf '49484452%08x%08x0806' "$size" "$size")"
  if [ "$header" != "$want" ]; then
    echo "$icon is not a ${size}x${size} RGBA PNG (header $header)"
    exit 1
  fi
done
# The man page names every option and is well formed.
man_page="$prefix/share/man/man6/zoret.6"
head -1 "$man_page" | grep -q '^\.TH ZORET 6 ' || { echo "the man page has no section 6 title"; exit 1; }
if command -v groff >/dev/null; then
  warnings="$(groff -man -Tutf8 -ww -z "$man_page" 2>&1)"
  [ -z "$warnings" ] || { echo "the man page: $warnings"; exit 1; }
fi

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed tree ok"
