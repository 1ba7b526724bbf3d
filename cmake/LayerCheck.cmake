# cmake -DSOURCE_DIR=<checkout> -P cmake/LayerCheck.cmake
#
# Fails, naming file, line and include, where a folder includes a header of a
# layer above its own (cmake/Layers.cmake) or of another folder of its layer.
# Below the game folders lies engine/, which includes none of them; above
# them app/, which may include any.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(ranks)
set(folders)
set(rank 1)
foreach(layer IN LISTS QUORVET_LAYERS)
  string(REPLACE " " ";" members "${layer}")
  foreach(folder IN LISTS members)
    list(APPEND folders ${folder})
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
set(rank_engine 0)
set(rank_app ${rank})
set(checked engine ${folders} app)

set(faults 0)
foreach(folder IN LISTS checked)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*" "\\1" to "${line}")
      if(to STREQUAL folder OR NOT DEFINED rank_${to})
        continue()
      endif()
      if(rank_${to} GREATER_EQUAL rank_${folder})
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        message("${where}: ${line}: ${to}/ is not below ${folder}/")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  string(REPLACE " " " and " order "${QUORVET_LAYERS}")
  list(JOIN order ", " order)
  message(FATAL_ERROR "${faults} include(s) run up the layers; lowest first they are engine, ${order}, app "
                      "(cmake/Layers.cmake)")
endif()
