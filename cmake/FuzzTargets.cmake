# The fuzz targets' names, read from the table of targets() in
# fuzz/checks/FuzzCheck.cpp (rows `{"name", checkFunction},`), so that a new
# target is one row there. Also written, one a line, to fuzz-targets.txt in
# the build folder for scripts/fuzz.
function(quorvet_fuzz_targets out)
  set(table ${CMAKE_SOURCE_DIR}/fuzz/checks/FuzzCheck.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} rows REGEX "^[ \t]*{\"[a-z0-9_]+\", *check[A-Za-z0-9_]*},")
  set(names)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^[ \t]*{\"([a-z0-9_]+)\".*" "\\1" name "${row}")
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "no fuzz targets found in ${table}")
  endif()
  list(JOIN names "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${text}\n")
  set(${out} ${names} PARENT_SCOPE)
endfunction()
