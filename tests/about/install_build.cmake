# install_build(<prefix> <destdir> <output variable>): `cmake --install` of BUILD_DIR into
# the prefix, below DESTDIR when <destdir> is not empty; fails the test when the install
# fails, and hands back what the install printed.
function(install_build prefix destdir out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}"
                          ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install (DESTDIR \"${destdir}\") failed: ${result}\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# installed_files(<root> <output variable>): every file below the root, relative to it, sorted.
function(installed_files root out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()
