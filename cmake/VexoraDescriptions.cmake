# vx_add_descriptions(<target> <file.vxform>...): compiles window descriptions into <target>.
# Each file becomes a generated source that registers its text under the class of its root
# object, where ReadRegisteredDescription finds it. Add them to an executable (or an object
# library), so that the linker keeps the registrations.
set(VX_EMBED_DESCRIPTION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedDescription.cmake CACHE INTERNAL "")
function(vx_add_descriptions target)
  foreach(file ${ARGN})
    get_filename_component(path ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    get_filename_component(stem ${file} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/descriptions/${target}_${stem}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${out} -DNAME=${name} -P ${VX_EMBED_DESCRIPTION_SCRIPT}
      DEPENDS ${path} ${VX_EMBED_DESCRIPTION_SCRIPT}
      COMMENT "Compiling window description ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
