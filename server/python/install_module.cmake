# Writes the Python module into the installation, with the absolute folder of the installation's
# libraries written in beside the relative one, so that a copy of the module put beside a script
# still finds them. Run by `cmake --install`, after QUILLET_PYTHON_MODULE (the module with the
# relative folder written in) and QUILLET_PYTHON_DIR (its folder under the prefix) were set.
file(READ "${QUILLET_PYTHON_MODULE}" module)
set(folder "${CMAKE_INSTALL_PREFIX}/lib")
string(REPLACE "\\" "\\\\" folder "${folder}")
string(REPLACE "\"" "\\\"" folder "${folder}")
string(REPLACE "_INSTALLED_LIBRARIES = None" "_INSTALLED_LIBRARIES = \"${folder}\"" module "${module}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUILLET_PYTHON_DIR}/qltserver.py")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${module}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
