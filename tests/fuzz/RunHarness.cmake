# Runs one harness over its inputs with a temporary folder of its own (TMPDIR)
# and fails when the harness fails or leaves anything behind in that folder.
# PROGRAM: the harness; ARGUMENTS: its arguments, separated by "|"; TEMP: the folder.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
list(REMOVE_ITEM arguments "")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${TEMP}" "${PROGRAM}" ${arguments}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
file(GLOB left LIST_DIRECTORIES true "${TEMP}/*" "${TEMP}/.*")
if(left)
  message(FATAL_ERROR "left in the temporary folder: ${left}")
endif()
file(REMOVE_RECURSE "${TEMP}")
