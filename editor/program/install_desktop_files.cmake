# Run by the install: writes the editions' launchers for the programs' installed place, which
# is known only now, with the document type, and installs them; then refreshes the desktop's
# caches of the prefix where their tools are there (a staged install under DESTDIR leaves that
# to whoever puts the files in place). Each prefix has a folder of its own in the build tree,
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

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_mime update-mime-database)
  if(update_mime)
    execute_process(COMMAND "${update_mime}" "${DATADIR}/mime")
  endif()
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    execute_process(COMMAND "${update_desktop}" -q "${DATADIR}/applications")
  endif()
  # An icon theme's cache is kept only where the theme's index is.
  find_program(update_icons gtk-update-icon-cache)
  if(update_icons AND EXISTS "${DATADIR}/icons/hicolor/index.theme")
    execute_process(COMMAND "${update_icons}" -q "${DATADIR}/icons/hicolor")
  endif()
endif()
