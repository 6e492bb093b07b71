# vx_add_descriptions(<target> <file.vxform>...): compiles window descriptions into <target>.
# Each file becomes a generated source that registers its text under the class of its root
# object, where ReadRegisteredDescription finds it. Add them to an executable (or an object
# library), so that the linker keeps the registrations.
set(VX_EMBED_DESCRIPTION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedDescription.cmake CACHE INTERNAL "")
include(${CMAKE_CURRENT_LIST_DIR}/ArtReferences.cmake)
function(vx_add_descriptions target)
  foreach(file ${ARGN})
    get_filename_component(path ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    get_filename_component(stem ${file} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/descriptions/${target}_${stem}.cpp)
    # The art files it refers to are dependencies too; a new reference reconfigures.
    vx_art_references(${path} art)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${out} -DNAME=${name} -P ${VX_EMBED_DESCRIPTION_SCRIPT}
      DEPENDS ${path} ${art} ${VX_EMBED_DESCRIPTION_SCRIPT} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ArtReferences.cmake
      COMMENT "Compiling window description ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
