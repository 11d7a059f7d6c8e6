# Warnings every Kokit target compiles with.
add_library(kokit_warnings INTERFACE)
target_compile_options(kokit_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor>
  $<$<BOOL:${KOKIT_WARNINGS_AS_ERRORS}>:-Werror>)
