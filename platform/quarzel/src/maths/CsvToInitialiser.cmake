# cmake -DINPUT=<table.csv> -DOUTPUT=<table.inc> -P CsvToInitialiser.cmake
# Comment lines (#) and the column header are dropped; every data row becomes
# one brace-enclosed row of doubles, wavelength first.
file(STRINGS ${INPUT} lines)
set(body "// Generated from ${INPUT}; edit the CSV, not this file.\n")
foreach(line ${lines})
  if(line MATCHES "^#" OR line MATCHES "^[ \t]*$" OR line MATCHES "^[A-Za-z]")
    continue()
  endif()
  if(NOT line MATCHES "^[-+0-9.eE, \t]+$")
    message(FATAL_ERROR "${INPUT}: not a row of numbers: ${line}")
  endif()
  string(APPEND body "{${line}},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${body}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
