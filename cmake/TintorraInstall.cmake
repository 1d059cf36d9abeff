# `cmake --install` puts the program folder (the program, its shared libraries and plug-ins, Profiles, Help,
# Translations and the display-technology list, which it finds beside itself) under lib/tintorra, a link
# to the program in bin, and the desktop entry and icons under share.
include(GNUInstallDirs)
set(TINTORRA_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tintorra)

# Every shared library and plug-in the product builds, wherever its folder lies; test and benchmark
# helpers stay out.
function(tintorra_collect_shipped_libraries directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  set(found ${${result}})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(source ${target} SOURCE_DIR)
    # The device plug-ins install themselves into the plugins folder.
    if((type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
       AND NOT source MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench|plugins)(/|$)")
      list(APPEND found ${target})
    endif()
  endforeach()
  foreach(child ${children})
    tintorra_collect_shipped_libraries(${child} found)
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(shipped_libraries "")
tintorra_collect_shipped_libraries(${CMAKE_SOURCE_DIR} shipped_libraries)
set(shipped_programs "")
foreach(program tintorra TintorraTray corvane-plugin-host)
  if(TARGET ${program})
    list(APPEND shipped_programs ${program})
  endif()
endforeach()
install(TARGETS ${shipped_programs} ${shipped_libraries}
  RUNTIME DESTINATION ${TINTORRA_INSTALL_DIR}
  LIBRARY DESTINATION ${TINTORRA_INSTALL_DIR})

# `tintorra_program` builds what the running program loads and nothing more: the programs and libraries
# above, the device plug-ins, the reference profiles, the preview pictures, the help pages and the
# translations, and the patch-map tool the simulated scenarios use. tools/run.sh builds only this;
# the tests and benchmarks come with the full build.
add_custom_target(tintorra_program)
add_dependencies(tintorra_program ${shipped_programs} ${shipped_libraries})
foreach(loaded Doravo Brisko reference_profiles preview_images tintorra_help_files tintorra_translations
               mkpatchmap)
  if(TARGET ${loaded})
    add_dependencies(tintorra_program ${loaded})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Profiles ${CMAKE_BINARY_DIR}/bin/Translations ${CMAKE_BINARY_DIR}/bin/IT8
                  ${CMAKE_BINARY_DIR}/bin/preview-images
  DESTINATION ${TINTORRA_INSTALL_DIR} OPTIONAL)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/en ${CMAKE_SOURCE_DIR}/resources/help/de
                  ${CMAKE_SOURCE_DIR}/resources/help/Video
  DESTINATION ${TINTORRA_INSTALL_DIR}/Help)
install(FILES ${CMAKE_SOURCE_DIR}/resources/display/displayTechTypes.xml DESTINATION ${TINTORRA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/printer/patchsets/data/CalibrationTestCharts DESTINATION ${TINTORRA_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.txt")

# The programs find their folder through their own resolved path, so a link in bin starts each as well.
foreach(linked tintorra TintorraTray)
  file(RELATIVE_PATH program_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${TINTORRA_INSTALL_DIR}/${linked})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -E create_symlink \"${program_from_bin}\" \"\${bin}/${linked}\")
    message(STATUS \"Installing: \${bin}/${linked} -> ${program_from_bin}\")")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tintorra.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tintorra.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tintorra-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tintorra.png)
endforeach()
