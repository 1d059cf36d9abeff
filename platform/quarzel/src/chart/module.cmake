# The published chart targets live as CSV in src/chart/data (each naming its
# source); the build turns them into initialiser rows for PatchSets.cpp.
set(chart_table_dir ${CMAKE_CURRENT_BINARY_DIR}/chart_tables)
file(GLOB chart_csv_tables ${CMAKE_CURRENT_SOURCE_DIR}/src/chart/data/*.csv)
set(chart_table_outputs)
foreach(csv ${chart_csv_tables})
  get_filename_component(table ${csv} NAME_WE)
  set(output ${chart_table_dir}/${table}.inc)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${csv} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/src/maths/CsvToInitialiser.cmake
    DEPENDS ${csv} ${CMAKE_CURRENT_SOURCE_DIR}/src/maths/CsvToInitialiser.cmake
    COMMENT "Chart target ${table}"
    VERBATIM)
  list(APPEND chart_table_outputs ${output})
endforeach()
target_sources(quarzel PRIVATE ${chart_table_outputs})
target_include_directories(quarzel PRIVATE ${chart_table_dir})
