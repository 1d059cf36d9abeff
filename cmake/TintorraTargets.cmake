# Adds each folder below PARENT (a path relative to the source root) that has
# a CMakeLists.txt, and looks deeper only where a folder has none, so that
# src/records/charts needs no src/records/CMakeLists.txt.
function(tintorra_add_subfolders parent)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${parent}
       ${CMAKE_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${parent}/${child})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${path})
      continue()
    endif()
    if(EXISTS ${CMAKE_SOURCE_DIR}/${path}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${path} ${CMAKE_BINARY_DIR}/${path})
    else()
      tintorra_add_subfolders(${path})
    endif()
  endforeach()
endfunction()

# tintorra_library(NAME <target> [SHARED] SOURCES ... [LINKS ...])
# A subsystem library under src/. Its headers are included as
# "<folder>/<Header>.h" from src/, so src/ is its public include folder.
function(tintorra_library)
  cmake_parse_arguments(ARG "SHARED" "NAME" "SOURCES;LINKS" ${ARGN})
  if(ARG_SHARED)
    add_library(${ARG_NAME} SHARED ${ARG_SOURCES})
  else()
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
endfunction()

# tintorra_test_timeout(<variable> <seconds>)
# A time limit of the default build, grown by TINTORRA_TEST_TIMEOUT_FACTOR.
function(tintorra_test_timeout variable seconds)
  math(EXPR scaled "${seconds} * ${TINTORRA_TEST_TIMEOUT_FACTOR}")
  set(${variable} ${scaled} PARENT_SCOPE)
endfunction()

# tintorra_test(NAME <test> SOURCES ... [LINKS ...] [TIMEOUT s] [LABELS ...])
# A Qt Test program registered with CTest, run headless.
function(tintorra_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;LINKS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  tintorra_test_timeout(ARG_TIMEOUT ${ARG_TIMEOUT})
  # Every test program runs in a home and temporary folder of its own, in English with C numbers unless
  # it runs in German too, and under the tests' own organisation (tests/support/TestProcessEnvironment.cpp).
  add_executable(${ARG_NAME} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestProcessEnvironment.cpp)
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PRIVATE Qt5::Test ${ARG_LINKS})
  target_compile_definitions(${ARG_NAME} PRIVATE
    TINTORRA_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    TINTORRA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  # Qt Test ends a test function after five minutes of its own; a slower build's function may take
  # as long as the whole program's limit.
  math(EXPR function_timeout "${ARG_TIMEOUT} * 1000")
  set(environment QT_QPA_PLATFORM=offscreen TINTORRA_TIME_SCALE=0 QTEST_FUNCTION_TIMEOUT=${function_timeout}
      ${TINTORRA_SANITIZER_ENVIRONMENT})
  set_tests_properties(${ARG_NAME} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "${environment}")
endfunction()

# tintorra_test_german(<test> [NAME <name>] [ARGS ...] [ENGLISH])
# The test program once more on a German system (<name>, by default <test>_german), with the same limits
# and folders, and ARGS on its command line. Such a program keeps the locale it is started in, whichever
# that is, where every other test program sets the C locale for itself. With ENGLISH it is only started
# there, and still runs in the C locale as it does anywhere.
function(tintorra_test_german test)
  cmake_parse_arguments(ARG "ENGLISH" "NAME" "ARGS" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${test}_german)
  endif()
  if(NOT ARG_ENGLISH)
    target_compile_definitions(${test} PRIVATE TINTORRA_TEST_KEEPS_LOCALE)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${test} ${ARG_ARGS})
  get_test_property(${test} ENVIRONMENT environment)
  get_test_property(${test} TIMEOUT timeout)
  get_test_property(${test} LABELS labels)
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}"
                       ENVIRONMENT "${environment};LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8")
endfunction()
