# Installs the automation library with its Python module into a temporary prefix, as a user
# installs it into ~/.local, and runs the Python client test from a clean environment: no
# PYTHONPATH, no library path, nothing pointing at the build tree. python3 finds the module in
# the prefix's user site folder and the module finds its library from its own place. The
# installed libraries' run path is checked too.
#
#   cmake -DBUILD=<build tree> -DPYTHON=<interpreter> -DTESTS=<tests/server> -DSAMPLE=<sample.qlt>
#         -DDECODERS=<tests/decoders> [-DPRELOAD=<sanitizer runtimes> -DPRELOAD_ASAN_OPTIONS=<their options>] -P installed_python_client.cmake
string(RANDOM LENGTH 8 suffix)
set(home /tmp/qlt-installed-python-${suffix})
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
set(prefix ${home}/.local)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --component automation
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  file(REMOVE_RECURSE ${home})
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} "-DLIBRARIES=${prefix}/lib/libqltserver.so|${prefix}/lib/libqltclient.so"
  -P ${TESTS}/library_runpath.cmake RESULT_VARIABLE runpath)
if(NOT runpath EQUAL 0)
  file(REMOVE_RECURSE ${home})
  message(FATAL_ERROR "the installed libraries' run path is not their own folder")
endif()

set(environment HOME=${home} PATH=/usr/bin:/bin QLTSERVER_LIBRARY=${prefix}/lib/libqltserver.so
  QUILLET_SAMPLE_DOCUMENT=${SAMPLE} QUILLET_TEST_DECODERS=${DECODERS} PYTHONDONTWRITEBYTECODE=1)
foreach(kept QUILLET_REQUIRE_TOOLS ASAN_OPTIONS UBSAN_OPTIONS)
  if(DEFINED ENV{${kept}})
    list(APPEND environment "${kept}=$ENV{${kept}}")
  endif()
endforeach()
if(PRELOAD)
  list(FILTER environment EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND environment "LD_PRELOAD=${PRELOAD}" "ASAN_OPTIONS=${PRELOAD_ASAN_OPTIONS}")
endif()
execute_process(COMMAND env -i ${environment} ${PYTHON} -c "import qltserver; print(qltserver.__file__)"
  RESULT_VARIABLE found OUTPUT_VARIABLE where OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "qltserver: ${where}")
if(NOT found EQUAL 0 OR NOT where MATCHES "^${prefix}/")
  file(REMOVE_RECURSE ${home})
  message(FATAL_ERROR "python3 did not find the installed module (${where})")
endif()
execute_process(COMMAND env -i ${environment} ${PYTHON} -m unittest -v python_client_test
  WORKING_DIRECTORY ${TESTS} RESULT_VARIABLE passed)
file(REMOVE_RECURSE ${home})
if(NOT passed EQUAL 0)
  message(FATAL_ERROR "the Python client test failed from the installed module")
endif()
