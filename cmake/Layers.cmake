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
