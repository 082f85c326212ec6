#!/bin/sh
# Runs the examples of a page of the manual for programmers exactly as the page tells a user to:
# the automation library installed (its component alone) into a prefix of its own, never
# /usr/local; the page's own lines for building and running the C example (with the options
# written out, then through pkg-config, run with lib/pkgconfig taken away) and for running the
# Python examples, only PREFIX and the sample's path put in; each line run by sh in a clean
# environment (PATH=/usr/bin:/bin, settings and folders of its own, the PDF printer writing
# into them). Each run must print labels that carry the serial number its line sets.
#   run_installed_examples.sh <cmake> <build tree> <page.html> <examples folder> <sample.qlt>
# QUILLET_EXAMPLE_PRELOAD and QUILLET_EXAMPLE_ASAN_OPTIONS, when set, are the sanitizer runtime
# that a library built with the sanitizers needs in a program built without them; they are given
# to the lines that run an example, not to the compiler.
set -eu
cmake=$1
build=$2
page=$3
examples=$4
sample=$5
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"
work="$root/work"
"$cmake" --install "$build" --prefix "$prefix" --component automation >/dev/null
mkdir -p "$work" "$root/home" "$root/config/Quillet" "$root/cache" "$root/runtime" "$root/pdf"
chmod 700 "$root/runtime"
cp "$examples/print_labels.c" "$examples/print_labels.py" "$examples/print_in_processes.py" "$work/"
cp "$sample" "$work/sample.qlt"
printf '[PdfPrinter]\nFolder=%s/pdf\nResolution=300\n' "$root" >"$root/config/Quillet/Quillet.ini"

# The line of the page's <pre id="$1">, as a shell reads it: PREFIX and the sample put in.
line() {
  sed -n "s|^<pre id=\"$1\">\\(.*\\)</pre>\$|\\1|p" "$page" |
    sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' -e 's/&amp;/\&/g' \
        -e "s|PREFIX|$prefix|g" -e "s|/path/to/sample.qlt|$work/sample.qlt|g"
}

# Runs one line in the clean environment; `run` lines get the sanitizer runtime.
run() {
  kind=$1
  command=$2
  if [ -z "$command" ]; then
    echo "$page has no line for $kind" >&2
    exit 1
  fi
  echo "+ $command"
  set -- PATH=/usr/bin:/bin HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache" \
    XDG_RUNTIME_DIR="$root/runtime" PYTHONDONTWRITEBYTECODE=1
  if [ "$kind" = run ] && [ -n "${QUILLET_EXAMPLE_PRELOAD:-}" ]; then
    set -- "$@" LD_PRELOAD="$QUILLET_EXAMPLE_PRELOAD" ASAN_OPTIONS="${QUILLET_EXAMPLE_ASAN_OPTIONS:-}"
  fi
  (cd "$work" && env -i "$@" sh -c "$command")
}

# The labels printed by the last run carry the serial number of its line, and nothing else was
# printed.
printed() {
  serial=$(printf '%s\n' "$1" | awk '{print $NF}')
  set -- "$root"/pdf/*.pdf
  if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "the example printed no PDF file, or more than one" >&2
    exit 1
  fi
  if ! pdftotext "$1" - | grep -q -- "$serial"; then
    echo "the labels do not carry $serial" >&2
    exit 1
  fi
  rm -f "$root"/pdf/*.pdf
}

# The labels printed by the last run, one file for each serial number of its line (the words
# after the sample's path), each carrying its own serial number alone.
printed_each() {
  serials=$(printf '%s\n' "$1" | sed 's|.*sample\.qlt ||')
  set -- "$root"/pdf/*.pdf
  if [ $# -ne $(printf '%s\n' $serials | wc -l) ]; then
    echo "the example printed $# PDF files for the serial numbers $serials" >&2
    exit 1
  fi
  for serial in $serials; do
    carrying=$(for pdf in "$root"/pdf/*.pdf; do if pdftotext "$pdf" - | grep -q -- "$serial"; then echo "$pdf"; fi; done)
    if [ "$(printf '%s\n' "$carrying" | grep -c .)" -ne 1 ]; then
      echo "not one file carries $serial" >&2
      exit 1
    fi
  done
  for pdf in "$root"/pdf/*.pdf; do
    if [ "$(pdftotext "$pdf" - | grep -c -E "$(printf '%s|' $serials | sed 's/|$//')")" -eq 0 ]; then
      echo "$pdf carries none of the serial numbers" >&2
      exit 1
    fi
  done
  rm -f "$root"/pdf/*.pdf
}

for build_line in c-build c-build-pkg-config; do
  rm -f "$work/print_labels"
  run build "$(line "$build_line")"
  # The client built through pkg-config runs where only the runtime was deployed (lib/ and
  # share/, as a runtime package leaves them, without lib/pkgconfig).
  if [ "$build_line" = c-build-pkg-config ]; then mv "$prefix/lib/pkgconfig" "$root/pkgconfig-aside"; fi
  run run "$(line c-run)"
  printed "$(line c-run)"
  if [ -d "$root/pkgconfig-aside" ]; then mv "$root/pkgconfig-aside" "$prefix/lib/pkgconfig"; fi
done
run run "$(line python-run)"
printed "$(line python-run)"
run run "$(line processes-run)"
printed_each "$(line processes-run)"
