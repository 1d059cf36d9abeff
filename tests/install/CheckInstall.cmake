# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(GLOB_RECURSE programs ${PREFIX}/lib*/tintorra/tintorra)
list(LENGTH programs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one installed program folder, found: ${programs}")
endif()
get_filename_component(folder ${programs} DIRECTORY)
foreach(expected
    ${folder}/Profiles/sRGB-Profile.icc "${folder}/Profiles/BlackAndWhite/Sepia Tone.icc"
    ${folder}/Help/en/DisplayProfileOptions.htm ${folder}/Help/de/DisplayProfileOptions.htm
    ${folder}/Help/Video/measureTarget.gif ${folder}/Translations/Tintorra_de.qm
    ${folder}/Translations/TintorraTray_de.qm ${folder}/Translations/qt_de.qm ${folder}/Translations/qtbase_de.qm
    ${folder}/displayTechTypes.xml ${folder}/CalibrationTestCharts/small_orig.txt ${folder}/libquarzel.so
    ${PREFIX}/bin/tintorra ${PREFIX}/bin/TintorraTray ${PREFIX}/share/applications/tintorra.desktop
    ${PREFIX}/share/icons/hicolor/scalable/apps/tintorra.svg
    ${PREFIX}/share/icons/hicolor/256x256/apps/tintorra.png)
  if(NOT EXISTS ${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
# The links in bin must lead to the programs themselves.
foreach(linked tintorra TintorraTray)
  get_filename_component(target ${PREFIX}/bin/${linked} REALPATH)
  get_filename_component(program ${folder}/${linked} REALPATH)
  if(NOT target STREQUAL program)
    message(FATAL_ERROR "bin/${linked} leads to ${target}, not ${program}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
