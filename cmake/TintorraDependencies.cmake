# The outside libraries, each behind one imported target so that folders link
# `Tintorra::lcms2` and the like and never repeat how a package is found.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Xml Network Svg OpenGL PrintSupport Concurrent Test LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(TIFF REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

if(TINTORRA_LCMS2_SOURCE)
  file(GLOB lcms2_sources ${TINTORRA_LCMS2_SOURCE}/src/*.c)
  add_library(tintorra_lcms2_from_source STATIC ${lcms2_sources})
  target_include_directories(tintorra_lcms2_from_source SYSTEM PUBLIC ${TINTORRA_LCMS2_SOURCE}/include)
  # AddressSanitizer only: undefined behaviour inside lcms2 (null-pointer
  # arithmetic, float-to-int overflow on hostile tables) is lcms2's own, and
  # would stop every campaign at the library's first finding.
  target_compile_options(tintorra_lcms2_from_source PRIVATE -w -fno-sanitize=undefined)
  target_link_libraries(tintorra_lcms2_from_source PRIVATE m)
  add_library(Tintorra::lcms2 ALIAS tintorra_lcms2_from_source)
else()
  pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
  add_library(Tintorra::lcms2 ALIAS PkgConfig::LCMS2)
endif()

if(TINTORRA_ZLIB_SOURCE)
  file(GLOB zlib_sources ${TINTORRA_ZLIB_SOURCE}/*.c)
  add_library(tintorra_zlib_from_source STATIC ${zlib_sources})
  target_include_directories(tintorra_zlib_from_source SYSTEM PUBLIC ${TINTORRA_ZLIB_SOURCE})
  target_compile_options(tintorra_zlib_from_source PRIVATE -w -fno-sanitize=undefined)
  add_library(Tintorra::zlib ALIAS tintorra_zlib_from_source)
else()
  add_library(Tintorra::zlib ALIAS ZLIB::ZLIB)
endif()

pkg_check_modules(MAGICKWAND REQUIRED IMPORTED_TARGET MagickWand)
add_library(Tintorra::magickwand ALIAS PkgConfig::MAGICKWAND)

# Qwt ships no CMake package on Debian: find the library and its header folder.
find_library(QWT_LIBRARY NAMES qwt-qt5 REQUIRED)
find_path(QWT_INCLUDE_DIR NAMES qwt_plot.h PATH_SUFFIXES qwt qt5/qwt REQUIRED)
add_library(Tintorra::qwt UNKNOWN IMPORTED)
set_target_properties(Tintorra::qwt PROPERTIES
  IMPORTED_LOCATION ${QWT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QWT_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::Svg;Qt5::PrintSupport;Qt5::OpenGL")

find_library(GLU_LIBRARY NAMES GLU REQUIRED)
add_library(Tintorra::opengl INTERFACE IMPORTED)
set_target_properties(Tintorra::opengl PROPERTIES
  INTERFACE_LINK_LIBRARIES "OpenGL::GL;${GLU_LIBRARY}")

find_package(benchmark QUIET)
