option(TINTORRA_BUILD_TESTS "Build the Qt Test programs" ON)
option(TINTORRA_BUILD_BENCH "Build the Google Benchmark programs" ON)
set(TINTORRA_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(TINTORRA_SANITIZE)
  add_compile_options(-fsanitize=${TINTORRA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${TINTORRA_SANITIZE})
endif()
