# Installs the build into PREFIX and checks what a desktop's menu needs.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop "${PREFIX}/${DATADIR}/applications/reelkeep.desktop")
foreach(file "${PREFIX}/${BINDIR}/reelkeep" "${desktop}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(side 16 22 24 32 48 64 128 256)
  set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${side}x${side}/apps/reelkeep.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "icon not installed: ${icon}")
  endif()
endforeach()

file(STRINGS "${desktop}" lines)
foreach(expected "Type=Application" "Name=Reelkeep" "Icon=reelkeep"
                 "Exec=reelkeep --in-config-folder" "Terminal=false")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${desktop} lacks the line ${expected}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} "${desktop}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
