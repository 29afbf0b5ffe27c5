# The AppStream metainfo and the desktop entry, as installed, are valid: appstreamcli
# validates the metainfo with the entry it launches (any warning or note fails; pedantic
# hints are printed and pass), and desktop-file-validate says nothing of the entry. The
# newest release of the metainfo, the changelog's newest entry, the project's version (the
# package's) and `reelkeep --version` name one version.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
file(REMOVE_RECURSE "${ROOT}")
install_build("${ROOT}/usr" "" output)

foreach(tool appstreamcli desktop-file-validate)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} missing (scripts/install-deps installs it)")
  endif()
endforeach()
execute_process(COMMAND ${found_appstreamcli} validate-tree --no-net --strict --pedantic "${ROOT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree: ${out}")
endif()
message(STATUS "appstreamcli validate-tree: ${out}")
set(desktop "${ROOT}/usr/${DATADIR}/applications/${APP_ID}.desktop")
execute_process(COMMAND ${found_desktop-file-validate} "${desktop}" RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

file(READ "${ROOT}/usr/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
set(release "${CMAKE_MATCH_1}")
file(STRINGS "${CHANGELOG}" changelog_top LIMIT_COUNT 1)
string(REGEX MATCH "^reelkeep \\(([^)]*)\\)" changelog_top "${changelog_top}")
set(changelog_version "${CMAKE_MATCH_1}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${BINARY} --version
                OUTPUT_VARIABLE program OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT release STREQUAL VERSION OR NOT changelog_version STREQUAL VERSION
   OR NOT program STREQUAL "Reelkeep ${VERSION}")
  message(FATAL_ERROR "versions differ: project ${VERSION}, metainfo's newest release "
                      "\"${release}\", changelog \"${changelog_version}\", --version \"${program}\"")
endif()
file(REMOVE_RECURSE "${ROOT}")
