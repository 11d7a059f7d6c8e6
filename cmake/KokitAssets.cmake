# Embeds binary files into a target as byte arrays, looked up by name at run time
# (kokit::fw::FindResource). Each call adds one generated source to TARGET, which must be
# an executable or an object library: a static library would let the linker drop the
# unreferenced table.
function(kokit_embed_assets TARGET)
  cmake_parse_arguments(ARG "" "BASE_DIR" "FILES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_assets.cpp")
  set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedAssets.cmake")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DBASE_DIR=${ARG_BASE_DIR}
            "-DFILES=${ARG_FILES}" -P ${script}
    DEPENDS ${ARG_FILES} ${script}
    COMMENT "Embedding assets into ${TARGET}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE "${out}")
endfunction()

# Embeds one file into TARGET (any kind of target) as the bytes returned by the C++
# function NAME (namespace included), declared by the caller as
#   std::span<const std::uint8_t> NAME();
# Code that calls the function pulls the table in, so a static library keeps it.
function(kokit_embed_file TARGET)
  cmake_parse_arguments(ARG "" "FILE;FUNCTION" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${ARG_FUNCTION}" stem)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_${stem}.cpp")
  set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFILE=${ARG_FILE} -DFUNCTION=${ARG_FUNCTION}
            -P ${script}
    DEPENDS ${ARG_FILE} ${script}
    COMMENT "Embedding ${ARG_FILE} into ${TARGET}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE "${out}")
endfunction()
