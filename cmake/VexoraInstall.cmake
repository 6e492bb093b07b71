# `cmake --install` puts the pack where other programs find it: the headers of every layer
# under include/vexora/<layer>/, the layer libraries, the CMake package (Vexora::vexora) and
# the pkg-config file (vexora). New layers and headers are picked up without edits here.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(vx_layers)
foreach(edge ${VX_LAYER_EDGES})
  string(REGEX REPLACE ":.*" "" layer "${edge}")
  if(TARGET vx_${layer})
    list(APPEND vx_layers ${layer})
  endif()
endforeach()

set(vx_targets vexora)
set(vx_whole)
foreach(layer ${vx_layers})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vexora/${layer}
          FILES_MATCHING PATTERN "*.h")
  list(APPEND vx_targets vx_${layer})
  get_target_property(type vx_${layer} TYPE)
  # pkg-config users link every layer above the platform whole, as the CMake target does.
  if(type STREQUAL "STATIC_LIBRARY" AND NOT layer STREQUAL "platform")
    list(PREPEND vx_whole -lvx_${layer})
  endif()
endforeach()

set(vx_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vexora)
install(TARGETS ${vx_targets} EXPORT VexoraTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT VexoraTargets NAMESPACE Vexora:: DESTINATION ${vx_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VexoraConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VexoraConfig.cmake INSTALL_DESTINATION ${vx_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VexoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VexoraConfig.cmake ${PROJECT_BINARY_DIR}/VexoraConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/VexoraDependencies.cmake ${PROJECT_SOURCE_DIR}/cmake/VexoraDescriptions.cmake
              ${PROJECT_SOURCE_DIR}/cmake/EmbedDescription.cmake ${PROJECT_SOURCE_DIR}/cmake/ArtReferences.cmake
        DESTINATION ${vx_cmake_dir})

string(JOIN " " VX_PC_WHOLE ${vx_whole})
string(JOIN " " VX_PC_REQUIRES ${VX_SYSTEM_MODULES})
configure_file(${PROJECT_SOURCE_DIR}/cmake/vexora.pc.in ${PROJECT_BINARY_DIR}/vexora.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexora.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
