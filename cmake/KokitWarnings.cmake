# Warnings every Kokit target compiles with.
add_library(kokit_warnings INTERFACE)
target_compile_options(kokit_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor>
  $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wshadow=local>
  $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Wshadow-uncaptured-local>
  $<$<BOOL:${KOKIT_WARNINGS_AS_ERRORS}>:-Werror>)

# GCC 12 at -O2 and above reports std::string concatenations ("a" + std::string&&) as
# overlapping copies inside libstdc++ (GCC bug 105329); the warning says nothing about
# our code there, so optimised GCC 12 builds leave it out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kokit_warnings INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict>)
endif()
