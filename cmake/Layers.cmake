# The game folders in layers, lowest first. A folder includes headers of the
# engine, of itself and of the layers below it; never of a layer above, nor of
# another folder of its own layer. Where two layers call each other, the
# lower one owns a small interface that the upper one implements.
#
# Each folder is a static library linked to the layers below it, so a call
# that runs back up does not link; cmake/LayerCheck.cmake reads the include
# lines, so an include that runs back up fails the build (target
# layer_check) and the suite (test layers) even where it would link.
set(QUORVET_LAYERS "creatures" "battle" "world" "screens frontend" "episodes")

set(QUORVET_LAYER_CHECK ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)

# game_<folder> for each folder, and `game`, all of them; the libraries made
# go to `out`, lowest first. Every folder's library waits for layer_check,
# which reruns when a source or header of engine/, the game folders or app/
# changes.
function(quorvet_game_libraries out)
  set(checked)
  foreach(dir IN ITEMS engine creatures battle world screens frontend episodes app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND checked ${found})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${QUORVET_LAYER_CHECK}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake
                     COMMENT "Checking that no include runs up the layers" VERBATIM)
  add_custom_target(layer_check DEPENDS ${stamp})

  set(libraries)
  foreach(layer IN LISTS QUORVET_LAYERS)
    string(REPLACE " " ";" folders "${layer}")
    set(layer_libraries)
    foreach(folder IN LISTS folders)
      quorvet_sources(sources ${folder})
      if(sources)
        add_library(game_${folder} STATIC ${sources})
        target_link_libraries(game_${folder} PUBLIC engine ${libraries})
        add_dependencies(game_${folder} layer_check)
      else()
        add_library(game_${folder} INTERFACE)
        target_link_libraries(game_${folder} INTERFACE engine ${libraries})
      endif()
      list(APPEND layer_libraries game_${folder})
    endforeach()
    list(APPEND libraries ${layer_libraries})
  endforeach()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine ${libraries})
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Test layers runs the check over the checkout; test layers_fixture over a
# small tree of upward and downward includes (tests/layers/), of which it must
# name the upward ones and no other.
function(quorvet_layer_tests)
  add_test(NAME layers COMMAND ${QUORVET_LAYER_CHECK})
  add_test(NAME layers_fixture COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/tests/layers
                                       -P ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake)
  set_tests_properties(layers_fixture PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/Up.h: .*battle/Hub.h: #include \"world/Player_Story.h\".*screens/Beside.h: #include \"frontend/Ads.h\".*3 include\\(s\\) run up the layers"
    FAIL_REGULAR_EXPRESSION "Executer|Manager|StoryHub|PanelSync|One.h")
endfunction()
