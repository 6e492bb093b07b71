# Writes a window description with its art references ({@bitmap path} and the like) expanded
# into their bytes, as the compiled descriptions hold them.
# cmake -DINPUT=<file.vxform> -DOUTPUT=<expanded.vxform> -P ExpandArtReferences.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ArtReferences.cmake)
file(READ "${INPUT}" text)
vx_expand_art_references("${INPUT}" text)
file(WRITE "${OUTPUT}" "${text}")
