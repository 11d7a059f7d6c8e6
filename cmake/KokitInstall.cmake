# `cmake --install` lays out headers, libraries and a CMake package, so that an outside
# project can `find_package(Kokit)` and link Kokit::framework and Kokit::kokit.
include(CMakePackageConfigHelpers)

set(KOKIT_INSTALLED_TARGETS kokit_framework kokit kokit_warnings)
if(TARGET kokit_screens)
  list(APPEND KOKIT_INSTALLED_TARGETS kokit_screens)
endif()
install(TARGETS ${KOKIT_INSTALLED_TARGETS} EXPORT KokitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY framework/include/ library/include/ screens/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT KokitTargets NAMESPACE Kokit:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kokit)

configure_package_config_file(cmake/KokitConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/KokitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kokit)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KokitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KokitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/KokitConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kokit)
