# The CIE and ISO tables live as CSV in src/maths/data (each naming its
# published source); the build turns every file into an initialiser list of
# rows that src/maths/CieTables.cpp includes.
set(maths_table_dir ${CMAKE_CURRENT_BINARY_DIR}/maths_tables)
file(GLOB maths_csv_tables ${CMAKE_CURRENT_SOURCE_DIR}/src/maths/data/*.csv)
set(maths_table_outputs)
foreach(csv ${maths_csv_tables})
  get_filename_component(table ${csv} NAME_WE)
  set(output ${maths_table_dir}/${table}.inc)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${csv} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/src/maths/CsvToInitialiser.cmake
    DEPENDS ${csv} ${CMAKE_CURRENT_SOURCE_DIR}/src/maths/CsvToInitialiser.cmake
    COMMENT "Colour table ${table}"
    VERBATIM)
  list(APPEND maths_table_outputs ${output})
endforeach()
target_sources(quarzel PRIVATE ${maths_table_outputs})
target_include_directories(quarzel PRIVATE ${maths_table_dir})
