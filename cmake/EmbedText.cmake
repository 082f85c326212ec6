# Writes a C++ source that holds a text file as one array of characters, for data files that a
# library carries inside it:
#   cmake -DINPUT=<text file> -DOUTPUT=<source> -DNAME=<array> -DHEADER=<header> -P EmbedText.cmake
# The header declares the array (extern const char NAME[]) in namespace qlt.
file(READ "${INPUT}" text)
string(FIND "${text}" ")embedded_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the end mark of the embedded text")
endif()
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Written from ${input_name} as the library is built: do not edit.\n"
  "#include \"${HEADER}\"\n\nnamespace qlt {\n\n"
  "const char ${NAME}[] = R\"embedded_text(${text})embedded_text\";\n\n}  // namespace qlt\n")
