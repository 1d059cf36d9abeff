option(TINTORRA_BUILD_TESTS "Build the Qt Test programs" ON)
option(TINTORRA_BUILD_BENCH "Build the Google Benchmark programs" ON)
set(TINTORRA_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# A test's time limit is for the default build; a sanitized program runs a few
# times slower, so its limits grow by this factor. The sanitizers' options
# (the suppressions of leaks inside outside libraries, a stop at the first
# undefined behaviour) go with every sanitized program the build or the tests
# run, whatever the caller's environment. The suppressions' path is quoted:
# the sanitizers split their options at spaces, and the sources' folder may
# hold one.
set(TINTORRA_TEST_TIMEOUT_FACTOR 1)
set(TINTORRA_SANITIZER_ENVIRONMENT "")
# The same for a test that draws with OpenGL under the virtual X server: the software driver stays
# loaded until the end (tests/sanitizer/KeepGlDriversLoaded.cpp), so that what it keeps is not taken
# for a leak once it is unloaded. It is preloaded by name from the build's library folder: the loader
# splits LD_PRELOAD at spaces, with no escape for them. The software rasteriser draws in the program's
# own thread: its worker threads, still ending when the leak check stops the program's threads at exit,
# can crash the checker under load.
set(TINTORRA_GL_SANITIZER_ENVIRONMENT "")
if(TINTORRA_SANITIZE)
  add_compile_options(-fsanitize=${TINTORRA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${TINTORRA_SANITIZE})
  set(TINTORRA_TEST_TIMEOUT_FACTOR 4)
  set(TINTORRA_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=\"${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp\""
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(TINTORRA_GL_SANITIZER_ENVIRONMENT ${TINTORRA_SANITIZER_ENVIRONMENT}
    "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/lib"
    "LD_PRELOAD=${CMAKE_SHARED_LIBRARY_PREFIX}tintorra_keep_gl_drivers${CMAKE_SHARED_LIBRARY_SUFFIX}"
    "LP_NUM_THREADS=0")
endif()

# Fuzzing (the fuzz preset): every target is built with libFuzzer's coverage
# instrumentation and the harnesses of tests/fuzz link libFuzzer itself.
option(TINTORRA_FUZZ "Build the fuzz harnesses as libFuzzer programs (clang)" OFF)
# lcms2 and zlib are not instrumented as Debian ships them, so memory they
# write wrongly goes unseen; a fuzz build may compile them from source trees
# (e.g. unpacked by `apt-get source lcms2 zlib`) into itself instead.
set(TINTORRA_LCMS2_SOURCE "" CACHE PATH "lcms2 source tree to build in, instead of the system library")
set(TINTORRA_ZLIB_SOURCE "" CACHE PATH "zlib source tree to build in, instead of the system library")
if(TINTORRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TINTORRA_FUZZ needs clang (libFuzzer); configure with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
