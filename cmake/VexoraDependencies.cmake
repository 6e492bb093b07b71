# The system libraries under the platform layer, as one imported target PkgConfig::VX_SYSTEM.
# Shared by the build and by the installed package, which finds them again on the user's side.
# libhwy: the pixel kernels built for several instruction sets.
set(VX_SYSTEM_MODULES freetype2 fontconfig libpng sdl2 x11 xext libhwy)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VX_SYSTEM REQUIRED IMPORTED_TARGET ${VX_SYSTEM_MODULES})
