# Warnings every Kokit target compiles with.
add_library(kokit_warnings INTERFACE)
target_compile_options(kokit_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor>
  $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wshadow=local>
  $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Wshadow-uncaptured-local>
  $<$<BOOL:${KOKIT_WARNINGS_AS_ERRORS}>:-Werror>)
