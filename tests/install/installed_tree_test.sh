#!/usr/bin/env bash
# cmake --install into a temporary prefix puts every file in its GNU place, the desktop entry and
# the AppStream description validate, and the man page lists every option as --help does.
#   installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/zoret
  share/man/man6/zoret.6.gz
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/doc/zoret/copyright
  share/doc/zoret/changelog.gz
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
# A dock puts the window, whose class is the entry's name, with its launcher.
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry lacks StartupWMClass=$id"; exit 1; }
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
# The man page is compressed, well formed, and shows every option of --help with the words that
# --help gives it, escapes included.
man_page="$prefix/share/man/man6/zoret.6.gz"
zcat "$man_page" | sed -n 1p | grep -q '^\.TH ZORET 6 ' || { echo "the man page has no section 6 title"; exit 1; }
warnings="$(zcat "$man_page" | groff -man -Tutf8 -ww -z 2>&1)"
[ -z "$warnings" ] || { echo "the man page: $warnings"; exit 1; }
# Lines joined and runs of blanks made one, so that the two layouts compare.
squeeze() { tr -s ' \n' '  '; }
shown="$(LC_ALL=C MANWIDTH=200 man -l "$man_page" | squeeze)"
options="$("$prefix/bin/zoret" --help | awk '
  function flush() { if (entry != "") print entry; entry = "" }
  /^  -/ {
    flush()
    line = substr($0, 3)
    gap = index(line, "  ")
    entry = gap ? substr(line, 1, gap - 1) " " substr(line, gap) : line
    next
  }
  /^                     [^ ]/ && entry != "" { entry = entry " " $0; next }
  { flush() }
  END { flush() }')"
[ "$(wc -l <<<"$options")" -gt 20 ] || { echo "--help lists too few options: $options"; exit 1; }
while IFS= read -r option; do
  option="$(squeeze <<<"$option")"
  if ! grep -qF -- "${option% }" <<<"$shown"; then
    echo "the man page does not show the option as --help does: ${option% }"
    exit 1
  fi
done <<<"$options"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed tree ok"
