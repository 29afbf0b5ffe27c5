# The program loads at start only what its window needs: the libraries of commands that
# few sessions use (Qt's printing and network modules, the .xlsx writer with its
# cryptography library) are loaded when the command runs, if at all. Each costs every start
# about a millisecond or more.
# usage: cmake -DBINARY=<reelkeep> -P check_start_up_libraries.cmake
execute_process(COMMAND objdump -p ${BINARY} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dynamic}")
foreach(entry ${needed})
  if(entry MATCHES "PrintSupport|Network|xlsxwriter|crypto")
    message(FATAL_ERROR "${BINARY} loads at start-up what only a command needs: ${entry}")
  endif()
endforeach()
message(STATUS "loaded at start-up: ${needed}")
