# Turns one window description into C++ that registers its text at start-up.
# cmake -DINPUT=<file.vxform> -DOUTPUT=<file.cpp> -DNAME=<shown name> -P EmbedDescription.cmake
# References to art files ({@bitmap path} and the like) are expanded into their bytes first.
include(${CMAKE_CURRENT_LIST_DIR}/ArtReferences.cmake)
file(READ "${INPUT}" text)
vx_expand_art_references("${INPUT}" text)
string(HEX "${text}" hex)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${NAME}; edit that file instead.
#include \"host/descriptions/DescriptionRegistry.h\"

namespace {
const unsigned char kText[] = {
${bytes}0};
[[maybe_unused]] const bool kRegistered =
    (RegisterDescription(\"${NAME}\", std::string_view(reinterpret_cast<const char*>(kText), ${size})), true);
}  // namespace\n")
