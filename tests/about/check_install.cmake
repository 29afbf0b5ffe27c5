# Installs the build into PREFIX and checks what a desktop's menu and file manager need: the
# entry, the icon, and the collection's file type, known by its name and by its first line
# and opened with Reelkeep. The prefix holds the files of an install made before the
# application id, which the install removes, and an install below DESTDIR installs the
# same files.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
set(destdir "${PREFIX}-destdir")
file(REMOVE_RECURSE "${PREFIX}" "${destdir}")

# The files of the old names, beside files of others of the same folders that stay.
set(old_names "${DATADIR}/applications/reelkeep.desktop" "${DATADIR}/mime/packages/reelkeep.xml"
              "${DATADIR}/icons/hicolor/48x48/apps/reelkeep.png"
              "${DATADIR}/icons/hicolor/512x512/apps/reelkeep.png")
set(others "${DATADIR}/applications/other.desktop" "${DATADIR}/mime/packages/other.xml"
           "${DATADIR}/icons/hicolor/48x48/apps/other.png")
foreach(root "${PREFIX}" "${destdir}${PREFIX}")
  foreach(file IN LISTS old_names others)
    file(WRITE "${root}/${file}" "from before")
  endforeach()
endforeach()

install_build("${PREFIX}" "" output)
install_build("${PREFIX}" "${destdir}" destdir_output)

set(expected "${BINDIR}/reelkeep" "${LIBDIR}/reelkeep/reelkeep-print.so"
             "${DATADIR}/applications/${APP_ID}.desktop"
             "${DATADIR}/mime/packages/${APP_ID}.xml"
             "${DATADIR}/metainfo/${APP_ID}.metainfo.xml" "${MANDIR}/man1/reelkeep.1.gz"
             "${DATADIR}/doc/reelkeep/copyright" "${DATADIR}/doc/reelkeep/changelog.gz"
             ${others})
foreach(side 16 22 24 32 48 64 128 256)
  list(APPEND expected "${DATADIR}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png")
endforeach()
list(SORT expected)
installed_files("${PREFIX}" installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
installed_files("${destdir}${PREFIX}" installed_in_destdir)
if(NOT installed_in_destdir STREQUAL installed)
  string(REPLACE ";" "\n  " installed_in_destdir "${installed_in_destdir}")
  message(FATAL_ERROR "below DESTDIR the install differs:\n  ${installed_in_destdir}")
endif()
# Each removal is said, with the file's path.
foreach(old IN LISTS old_names)
  foreach(said "${PREFIX}/${old}" "${destdir}${PREFIX}/${old}")
    string(FIND "${output}${destdir_output}" "${said}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the install did not say it removed ${said}:\n${output}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${destdir}")
foreach(file IN LISTS others)
  file(REMOVE "${PREFIX}/${file}")
endforeach()

set(desktop "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
file(STRINGS "${desktop}" lines)
foreach(expected "Type=Application" "Name=Reelkeep" "Icon=${APP_ID}"
                 "Exec=reelkeep --in-config-folder %f"
                 "MimeType=application/x-reelkeep;application/x-gcstar;application/x-tellico;application/x-ant-movie-catalog;"
                 "Terminal=false" "StartupWMClass=Reelkeep")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${desktop} lacks the line ${expected}")
  endif()
endforeach()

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
string(REPLACE "." "\\." entry "${APP_ID}.desktop")
if(NOT out MATCHES "Default application for [^:]*: ${entry}")
  message(FATAL_ERROR "collections do not open with Reelkeep: ${out}")
endif()
# Other catalogue programs' collections are known by their names (an .amc file by its
# first bytes too), and Reelkeep is among the programs that open them.
file(WRITE "${files}/movies.gcs" "<?xml version=\"1.0\"?><collection type=\"GCfilms\"/>")
file(WRITE "${files}/movies.tc" "PK")
file(WRITE "${files}/movies.amc" " AMC_4.2 Ant Movie Catalog 4.2.x")
file(WRITE "${files}/catalog" " AMC_4.2 Ant Movie Catalog 4.2.x")
foreach(pair "movies.gcs=application/x-gcstar" "movies.tc=application/x-tellico"
             "movies.amc=application/x-ant-movie-catalog" "catalog=application/x-ant-movie-catalog")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 type)
  execute_process(COMMAND ${env} ${GIO} info -a standard::content-type "${files}/${file}"
                  OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT out MATCHES "standard::content-type: ${type}")
    message(FATAL_ERROR "${file} is not known as ${type}: ${out}")
  endif()
  execute_process(COMMAND ${env} ${GIO} mime ${type} OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT out MATCHES "Registered applications:[^R]*${entry}")
    message(FATAL_ERROR "Reelkeep is not among the programs that open ${type}: ${out}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
