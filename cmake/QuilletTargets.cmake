# Shared settings for every target of our own code.

if(QUILLET_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Thirty-odd test programs each carry the whole system with the sanitizers' data, so the debug
  # information is kept to line tables (what a sanitizer's stack trace needs) and compressed:
  # the build tree needs about half the disk.
  add_compile_options(-g1 -gz)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# The fuzzing build: coverage for libFuzzer in all of our code, with the same sanitizers.
if(QUILLET_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code only; third-party headers come in as system includes.
function(quillet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
endfunction()

# One static library per folder: every .cpp directly in the folder is a source, or with
# SUBFOLDERS every .cpp under it too (symbology/, whose folders hold one symbology each and
# call each other both ways, so they cannot be libraries of their own).
function(quillet_library target)
  cmake_parse_arguments(ARG "SUBFOLDERS" "" "DEPENDS" ${ARGN})
  set(glob GLOB)
  if(ARG_SUBFOLDERS)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  quillet_warnings(${target})
endfunction()

# One test program per folder of tests/: every *_test.cpp in it (with SUBFOLDERS, under it),
# with the shared test main (a QApplication), or with the main in the source file MAIN of the
# folder.
function(quillet_tests target)
  cmake_parse_arguments(ARG "SUBFOLDERS" "MAIN" "DEPENDS" ${ARGN})
  set(glob GLOB)
  if(ARG_SUBFOLDERS)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(ARG_MAIN)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN})
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE quillet_test_support ${ARG_DEPENDS})
  quillet_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A program that shows windows on an X display and writes their screenshots; the test program
# `tests` runs it and finds it, and the folder it writes to, through <PREFIX>_SHOT and
# <PREFIX>_SCREENSHOTS. The program is <target>.cpp of the current folder, linked with `libs`.
function(quillet_shot_program target prefix)
  cmake_parse_arguments(ARG "" "TESTS" "LIBS" ${ARGN})
  add_executable(${target} ${target}.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} quillet_test_support)
  quillet_warnings(${target})
  add_dependencies(${ARG_TESTS} ${target})
  target_compile_definitions(${ARG_TESTS} PRIVATE
    ${prefix}_SHOT="$<TARGET_FILE:${target}>"
    ${prefix}_SCREENSHOTS="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
endfunction()

# What is installed runs in the build tree with the run path it is installed with: its own
# folder and the lib folder beside it, relative to $ORIGIN. Left to itself, CMake pads the build
# tree's run path of an installed target with colons, to make room for the installed one, and
# the dynamic loader reads each empty entry as the current folder: a program or a client of the
# automation library would load libraries from whatever folder it was started in.
function(quillet_installed_run_path)
  set_target_properties(${ARGN} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
endfunction()

# Modules: libraries the programs load when first needed (platform/program_module.h), built
# into lib/quillet of the build tree and installed into lib/quillet, where the programs (bin/)
# and the automation library (lib/) find them (platform/install_folders.h).
set(QUILLET_BUILD_MODULES ${CMAKE_BINARY_DIR}/lib/quillet)
function(quillet_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUILLET_BUILD_MODULES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE Qt6::Gui)
  quillet_warnings(${target})
  quillet_installed_run_path(${target})
  install(TARGETS ${target} LIBRARY DESTINATION lib/quillet COMPONENT automation)
endfunction()
