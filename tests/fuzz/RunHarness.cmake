# Runs one harness over its inputs with a temporary folder of its own (TMPDIR)
# and fails when the harness fails or leaves anything behind in that folder,
# or writes into the home and data folders it is given (an empty one beside
# it), which stand for the user's own.
# PROGRAM: the harness; ARGUMENTS: its arguments, separated by "|"; TEMP: the folder.
cmake_policy(SET CMP0007 NEW)
set(home "${TEMP}.home")
foreach(folder "${TEMP}" "${home}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
endforeach()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
list(REMOVE_ITEM arguments "")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${TEMP}" "HOME=${home}" "XDG_DATA_HOME=${home}"
  "XDG_CONFIG_HOME=${home}" "XDG_CACHE_HOME=${home}" "${PROGRAM}" ${arguments}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
foreach(folder "${TEMP}" "${home}")
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(left)
    message(FATAL_ERROR "left in ${folder}: ${left}")
  endif()
  file(REMOVE_RECURSE "${folder}")
endforeach()
