# Run by the install: writes the editions' launchers for the programs' installed place, which
# is known only now, with the document type, and installs them; then refreshes the desktop's
# caches of the prefix where their tools are there (a staged install under DESTDIR leaves that
# to whoever puts the files in place). The tools follow links: they run only on folders the
# installing user owns whole, on a path no other user can change (root installing into another
# user's prefix leaves them to that user). Each prefix has a folder of its own in the build tree,
# so that installs into two prefixes at once do not mix their launchers.
#
#   set by the install beforehand: QUILLET_DESKTOP_WRITER, QUILLET_DESKTOP_STAGING,
#   QUILLET_BINDIR, QUILLET_DATADIR
foreach(folder BINDIR DATADIR)
  if(IS_ABSOLUTE "${QUILLET_${folder}}")
    set(${folder} "${QUILLET_${folder}}")
  else()
    set(${folder} "${CMAKE_INSTALL_PREFIX}/${QUILLET_${folder}}")
  endif()
endforeach()

string(SHA1 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(staging "${QUILLET_DESKTOP_STAGING}/${prefix_key}")
execute_process(COMMAND "${QUILLET_DESKTOP_WRITER}" "${BINDIR}" "${staging}" RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the launchers could not be written into ${staging}")
endif()
file(INSTALL "${staging}/quillet.desktop" "${staging}/quillet-light.desktop" DESTINATION "${DATADIR}/applications")
file(INSTALL "${staging}/quillet.xml" DESTINATION "${DATADIR}/mime/packages")

# Whether the folder is the installing user's whole, on a path no other user can change.
function(quillet_owned folder result)
  execute_process(COMMAND "${QUILLET_DESKTOP_WRITER}" --owned "${folder}" RESULT_VARIABLE owned)
  if(owned EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    message(STATUS "Not refreshed, as it is not the installing user's own: ${folder}")
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_mime update-mime-database)
  if(update_mime)
    quillet_owned("${DATADIR}/mime" owned)
    if(owned)
      execute_process(COMMAND "${update_mime}" "${DATADIR}/mime")
    endif()
  endif()
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    quillet_owned("${DATADIR}/applications" owned)
    if(owned)
      execute_process(COMMAND "${update_desktop}" -q "${DATADIR}/applications")
    endif()
  endif()
  # An icon theme's cache is kept only where the theme's index is.
  find_program(update_icons gtk-update-icon-cache)
  if(update_icons AND EXISTS "${DATADIR}/icons/hicolor/index.theme")
    quillet_owned("${DATADIR}/icons/hicolor" owned)
    if(owned)
      execute_process(COMMAND "${update_icons}" -q "${DATADIR}/icons/hicolor")
    endif()
  endif()
endif()
