# The run path of each library as the dynamic loader reads it (readelf -d): an empty entry
# would load libraries from the client's current folder, and a folder of the build machine
# would not exist elsewhere. Every entry must be the library's own folder or one relative to
# it ($ORIGIN).
#
#   cmake -DLIBRARIES="<library>|<library>..." -P library_runpath.cmake
string(REPLACE "|" ";" libraries "${LIBRARIES}")
set(faults)
foreach(library IN LISTS libraries)
  execute_process(COMMAND readelf -d ${library} RESULT_VARIABLE read OUTPUT_VARIABLE dynamic)
  if(NOT read EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${library}")
  endif()
  foreach(tag RUNPATH RPATH)
    string(REGEX MATCH "\\(${tag}\\)[^[]*\\[([^]]*)\\]" found "${dynamic}")
    if(NOT found)
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    message(STATUS "${library}: ${tag} [${path}]")
    string(REPLACE ":" ";" entries "${path}")
    # A path that begins, ends or doubles a colon holds an empty entry.
    if(path MATCHES "^:|:$|::" OR path STREQUAL "")
      list(APPEND faults "${library}: an empty ${tag} entry in [${path}]")
    endif()
    foreach(entry IN LISTS entries)
      if(NOT entry MATCHES "^\\$ORIGIN(/|$)")
        list(APPEND faults "${library}: ${tag} entry \"${entry}\" is not relative to $ORIGIN")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
