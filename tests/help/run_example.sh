#!/bin/sh
# Runs an example of the manual's page for programmers as a user would run it, with settings and
# folders of its own and the PDF printer writing into them, then checks that the labels it
# printed carry the serial number it set.
#   run_example.sh <serial> <command> [arguments...]
set -eu
serial=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/config/Quillet" "$root/cache" "$root/runtime" "$root/pdf"
chmod 700 "$root/runtime"
printf '[PdfPrinter]\nFolder=%s/pdf\nResolution=300\n' "$root" >"$root/config/Quillet/Quillet.ini"
export XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime"
"$@"
set -- "$root"/pdf/*.pdf
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "the example printed no PDF file" >&2
  exit 1
fi
if ! pdftotext "$1" - | grep -q -- "$serial"; then
  echo "the labels do not carry $serial" >&2
  exit 1
fi
