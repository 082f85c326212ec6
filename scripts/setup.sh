#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillet needs, and any
# further packages named as arguments (scripts/fuzz.sh adds its compiler that way).
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libxkbcommon-dev
  libzint-dev libgraphicsmagick++1-dev libcups2-dev cups printer-driver-cups-pdf
  xvfb xauth xdotool
  fonts-liberation2 fonts-ipafont-gothic fonts-ipafont-mincho fonts-urw-base35
  libzxing-dev zbar-tools poppler-utils qpdf
  libsane-dev python3
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Node.js runs the newer symbol reader of the tests (tests/decoders). A machine that has its own
# Node.js keeps it; only a machine without one gets Debian's.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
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
decoders="$(cd "$(dirname "$0")/.." && pwd)/tests/decoders"
if [ ! -d "$decoders/node_modules" ]; then
  (cd "$decoders" && npm ci --no-audit --no-fund --loglevel=error)
fi
