# Every installed public header compiles on its own: one translation unit per header that
# includes nothing else, so an outside project may include any of them first. Headers are
# found by globbing the installed include folders; each folder's units see the include
# paths and definitions of the target that installs it.
function(kokit_check_headers TARGET INCLUDE_DIR)
  if(NOT TARGET ${TARGET})
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/*.h)
  set(units)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} unit_name)
    set(unit ${CMAKE_BINARY_DIR}/header-check/${TARGET}/${unit_name}.cpp)
    set(KOKIT_CHECKED_HEADER ${header})
    # Rewritten only when its text changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include <@KOKIT_CHECKED_HEADER@>\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  add_library(${TARGET}_header_check OBJECT ${units})
  target_link_libraries(${TARGET}_header_check PRIVATE ${TARGET} kokit_warnings)
endfunction()

kokit_check_headers(kokit_framework ${PROJECT_SOURCE_DIR}/framework/include)
kokit_check_headers(kokit ${PROJECT_SOURCE_DIR}/library/include)
kokit_check_headers(kokit_screens ${PROJECT_SOURCE_DIR}/screens/include)
