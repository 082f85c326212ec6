# libzint ships no CMake or pkg-config file: find it by hand and wrap it as Zint::Zint.
if(NOT TARGET Zint::Zint)
  find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
  find_library(ZINT_LIBRARY zint REQUIRED)
  add_library(Zint::Zint UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Zint::Zint PROPERTIES
    IMPORTED_LOCATION "${ZINT_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
endif()
