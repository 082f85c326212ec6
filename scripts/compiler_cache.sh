# Sourced by the build scripts (with $top set to the checkout): the compiler cache, when the
# machine has one, as cmake options in the array `launcher`. Paths are taken relative to the
# checkout, so that other checkouts of the project share the cache.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$top"
fi
