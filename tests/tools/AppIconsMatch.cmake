# The home-screen icons in web/icons/ are appicons' output: regenerated into a
# scratch folder, each must be byte for byte the one kept.
#   cmake -DEXE=appicons -DOUT=scratch -DWANT=web/icons -P AppIconsMatch.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${EXE} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appicons failed (${rc})")
endif()
foreach(name icon-192.png icon-512.png maskable-192.png maskable-512.png apple-touch-icon.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${WANT}/${name} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${WANT}/${name} is not what appicons draws: run appicons web/icons")
  endif()
endforeach()
