#!/usr/bin/env bash
# Installs the Debian packages Quillet needs, and any further packages named as arguments
# (scripts/fuzz.sh adds its compiler that way). Safe to run again: it installs only what is
# missing.
#   scripts/setup.sh            what building, running and testing need (the test command's set)
#   scripts/setup.sh --run      only what building and running the programs need
set -euo pipefail

run_only=0
if [ "${1:-}" = "--run" ]; then
  run_only=1
  shift
fi

# Building and running: the compiler and build tools, Qt with its Japanese texts and its
# platform layer's headers (the library's fonts under a host's QCoreApplication), the symbol,
# picture, printing and scanner libraries, the fonts the documents name.
packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libxkbcommon-dev
  libzint-dev libgraphicsmagick++1-dev libpng-dev libcups2-dev libsane-dev libdeflate-dev
  fonts-liberation2 fonts-ipafont-gothic fonts-ipafont-mincho fonts-urw-base35
)
# Testing and the benchmarks add: the test and benchmark frameworks, a print server with a PDF
# queue, an X server and a keyboard driver for the screenshots, the symbol readers, poppler,
# Ghostscript and qpdf to read PDFs back, Python for the automation library's client test, and the desktop's
# type database and tools (xdg-mime, xdg-open, and the type look-up xdg-utils recommends) for
# the test of what the install registers.
if [ "$run_only" -eq 0 ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    cups printer-driver-cups-pdf
    xvfb xauth xdotool
    libzxing-dev zbar-tools poppler-utils ghostscript qpdf
    python3
    shared-mime-info xdg-utils libfile-mimeinfo-perl
  )
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Node.js runs the newer symbol reader of the tests (tests/decoders). A machine that has its own
# Node.js keeps it; only a machine without one gets Debian's.
if [ "$run_only" -eq 0 ] && { ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; }; then
  missing+=(nodejs npm)
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The reader's packages, exactly as the lockfile pins them.
if [ "$run_only" -eq 0 ]; then
  decoders="$(cd "$(dirname "$0")/.." && pwd)/tests/decoders"
  if [ ! -d "$decoders/node_modules" ]; then
    (cd "$decoders" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
