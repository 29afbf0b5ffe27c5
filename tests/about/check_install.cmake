# Installs the build into PREFIX and checks what a desktop's menu and file manager need: the
# entry, the icon, and the collection's file type, known by its name and by its first line
# and opened with Reelkeep.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop "${PREFIX}/${DATADIR}/applications/reelkeep.desktop")
set(mime_package "${PREFIX}/${DATADIR}/mime/packages/reelkeep.xml")
foreach(file "${PREFIX}/${BINDIR}/reelkeep" "${desktop}" "${mime_package}")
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
                 "Exec=reelkeep --in-config-folder %f" "MimeType=application/x-reelkeep;"
                 "Terminal=false")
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

# What a file manager does with the installed type: a .kvr file, and a file of another name
# that starts with a database header, are collections, and Reelkeep opens them.
find_program(UPDATE_MIME update-mime-database)
find_program(UPDATE_DESKTOP update-desktop-database)
find_program(GIO gio)
if(NOT UPDATE_MIME OR NOT UPDATE_DESKTOP OR NOT GIO)
  message(FATAL_ERROR "update-mime-database, update-desktop-database or gio missing "
                      "(scripts/install-deps installs them)")
endif()
set(files "${PREFIX}/files")
file(MAKE_DIRECTORY "${files}")
# Not a valid collection, yet its name makes it one for the desktop.
file(WRITE "${files}/movies.kvr" "movies")
file(WRITE "${files}/backup" "kvr.database10b2\r\n")
set(env ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${PREFIX}/${DATADIR}"
        "XDG_DATA_DIRS=${PREFIX}/${DATADIR}:/usr/share" "XDG_CONFIG_HOME=${files}"
        "PATH=${PREFIX}/${BINDIR}:$ENV{PATH}")
execute_process(COMMAND ${env} ${UPDATE_MIME} "${PREFIX}/${DATADIR}/mime" RESULT_VARIABLE result)
execute_process(COMMAND ${env} ${UPDATE_DESKTOP} "${PREFIX}/${DATADIR}/applications"
                RESULT_VARIABLE result2)
if(NOT result EQUAL 0 OR NOT result2 EQUAL 0)
  message(FATAL_ERROR "updating the MIME and desktop databases failed: ${result} ${result2}")
endif()
foreach(file movies.kvr backup)
  execute_process(COMMAND ${env} ${GIO} info -a standard::content-type "${files}/${file}"
                  OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT out MATCHES "standard::content-type: application/x-reelkeep")
    message(FATAL_ERROR "${file} is not known as a collection: ${out}")
  endif()
endforeach()
execute_process(COMMAND ${env} ${GIO} mime application/x-reelkeep OUTPUT_VARIABLE out
                ERROR_QUIET)
if(NOT out MATCHES "Default application for [^:]*: reelkeep.desktop")
  message(FATAL_ERROR "collections do not open with Reelkeep: ${out}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
