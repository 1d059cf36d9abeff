# cmake -DBUILD_DIR=<build> -P CheckInstall.cmake
#
# Installs into a fresh temporary folder. `cmake --install` always writes
# its manifest into the build folder, where it lists what the user's own
# `cmake --install build` put in place (and what an uninstall removes): the
# check puts back the manifest it found there.
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(kept "${manifest}.before-install-check")
execute_process(COMMAND mktemp -d --tmpdir tintorra-install.XXXXXX OUTPUT_VARIABLE PREFIX
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "cannot make a temporary folder to install into")
endif()
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${kept}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
file(REMOVE "${manifest}")
if(EXISTS "${kept}")
  file(RENAME "${kept}" "${manifest}")
endif()

function(refuse message)
  file(REMOVE_RECURSE "${PREFIX}")
  message(FATAL_ERROR "${message}")
endfunction()

if(NOT result EQUAL 0)
  refuse("cmake --install failed: ${result}")
endif()
file(GLOB_RECURSE programs ${PREFIX}/lib*/tintorra/tintorra)
list(LENGTH programs count)
if(NOT count EQUAL 1)
  refuse("expected one installed program folder, found: ${programs}")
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
    refuse("not installed: ${expected}")
  endif()
endforeach()
# The links in bin must lead to the programs themselves.
foreach(linked tintorra TintorraTray)
  get_filename_component(target ${PREFIX}/bin/${linked} REALPATH)
  get_filename_component(program ${folder}/${linked} REALPATH)
  if(NOT target STREQUAL program)
    refuse("bin/${linked} leads to ${target}, not ${program}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
