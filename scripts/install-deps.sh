#!/usr/bin/env bash
# Installs the Debian packages Zoret needs, for a purpose:
#   scripts/install-deps.sh          what building and playing need
#   scripts/install-deps.sh --test   that, and what the tests and benchmarks need as well
#   scripts/install-deps.sh --web    what building the browser page needs
# Only the packages that are missing are installed; run as root or with sudo.
set -euo pipefail

play=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libcli11-dev
  console-setup-linux
)
# The tests: GoogleTest and Google Benchmark, the formatting check, the window under a virtual X
# server driven by real key events and captured, the desktop files' validators, man to show the
# man page, dpkg-dev for the package's library dependencies and lintian to check the package. The
# sanitizer build and the fuzz targets use clang; libFuzzer is in libclang-rt-14-dev, which clang
# only recommends. Valgrind's callgrind counts the instructions of a game for the speed notes
# (docs/performance.md). stress loads the machine when the window's test is run many times over
# to show it does not fail under load.
test=(
  googletest libgtest-dev libbenchmark-dev valgrind stress
  clang libclang-rt-14-dev
  clang-format
  xvfb xdotool x11-apps x11-utils
  desktop-file-utils appstream man-db
  dpkg-dev lintian
)

# The browser page: Emscripten compiles it, with CMake and make, and the font is the console
# font's. Its end-to-end tests play it in Debian's Chromium through chromium-driver and Selenium,
# and check it with axe-core (from npm, at a fixed version, below). The window's full-screen
# round trip is tested under a window manager, openbox.
web=(cmake make console-setup-linux emscripten)
web_test=(chromium chromium-driver python3-selenium openbox)
axe_version=4.10.3

# npm from Debian, unless a Node.js with its own npm is installed already.
if ! command -v npm >/dev/null; then
  web_test+=(npm)
fi

case "${1:-}" in
  "") packages=("${play[@]}") ;;
  --test) packages=("${play[@]}" "${test[@]}" "${web[@]}" "${web_test[@]}") ;;
  --web) packages=("${web[@]}") ;;
  *)
    echo "usage: $0 [--test | --web]" >&2
    exit 2
    ;;
esac

# The accessibility checker, from npm into its global folder, where the page's test finds it.
install_axe() {
  if [ "${1:-}" = --test ]; then
    local installed
    installed=$(sed -n 's/^  "version": "\(.*\)",$/\1/p' \
      /usr/lib/node_modules/axe-core/package.json 2>/dev/null || true)
    if [ "$installed" != "$axe_version" ]; then
      echo "Installing axe-core@$axe_version from npm"
      "${sudo[@]}" npm install -g --no-fund --no-audit --prefix /usr "axe-core@$axe_version"
    fi
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
install_axe "${1:-}"
