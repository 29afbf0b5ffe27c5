# The manual page says what --help says: every option --help lists is described in the
# page's OPTIONS section and the page describes no other, the argument is there, and the
# page's version is the program's.
# usage: cmake -DBINARY=<reelkeep> -DMAN=<reelkeep.1> -P check_man_page.cmake
# The page is English: so is --help under the C locale, whatever the caller's language.
function(run_without_display out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM --unset=LANGUAGE LC_ALL=C LANG=C
                          ${BINARY} ${ARGN}
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BINARY} ${ARGN} failed (${status}): ${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_without_display(help --help)
run_without_display(version --version)
file(READ ${MAN} page)

# --help: "  -h, --help  text" and "  --in-config-folder  text"; the options only, up to the
# arguments.
string(REGEX REPLACE "\nArguments:.*" "" options_part "${help}")
string(REGEX MATCHALL "\n  (-[a-zA-Z?], )?--[a-z-]+" listed "${options_part}")
set(from_help "")
foreach(entry ${listed})
  string(REGEX MATCHALL "-?-[a-zA-Z?][a-z-]*" names "${entry}")
  list(APPEND from_help ${names})
endforeach()
string(REGEX MATCH "\nArguments:\n  ([a-z]+)" argument "${help}")
set(argument ${CMAKE_MATCH_1})

# The page: the options are the bold names at the start of the .TP items of OPTIONS.
string(REGEX MATCH "\\.SH OPTIONS\n(.*)\n\\.SH FILES" options_section "${page}")
set(options_section "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\\.TP\n\\.B[R]? [^\n]+" items "${options_section}")
set(from_page "")
set(page_argument "")
foreach(item ${items})
  string(REPLACE "\\-" "-" item "${item}")
  string(REGEX MATCHALL "-?-[a-zA-Z?][a-z-]*" names "${item}")
  list(APPEND from_page ${names})
  if(item MATCHES "^\\.TP\n\\.B ([a-z]+)$")
    set(page_argument ${CMAKE_MATCH_1})
  endif()
endforeach()

list(SORT from_help)
list(SORT from_page)
if(NOT from_help STREQUAL from_page)
  message(FATAL_ERROR "--help lists the options [${from_help}], the manual page [${from_page}]")
endif()
if(NOT argument STREQUAL page_argument)
  message(FATAL_ERROR "--help names the argument \"${argument}\", the manual page \"${page_argument}\"")
endif()
string(STRIP "${version}" version)
if(NOT page MATCHES "\\.TH REELKEEP 1 \"[0-9-]+\" \"${version}\"")
  message(FATAL_ERROR "the manual page is not for \"${version}\"")
endif()
message(STATUS "options in step: ${from_help}; argument ${argument}; ${version}")
