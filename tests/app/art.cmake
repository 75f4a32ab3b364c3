# Art: every sprite name in content and screens has a drawing; the art files read; the file loader.
talvorin_test(app_art_tests ${CMAKE_CURRENT_LIST_DIR}/ArtCoverageTest.cpp)
target_link_libraries(app_art_tests PRIVATE talvorin_frontend)
# The art script: the main screens pictured from a save holding every material.
add_test(NAME app_art_script COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/art_script_test.sh $<TARGET_FILE:talvorin>
         ${CMAKE_CURRENT_LIST_DIR}/scripts)
# The rigs script: many kinds of foe and a boss on screen at once, the hero striking, a defeat.
add_test(NAME app_rigs_script COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/rigs_script_test.sh $<TARGET_FILE:talvorin>
         ${CMAKE_CURRENT_LIST_DIR}/scripts ${PROJECT_SOURCE_DIR}/assets)
# The chapters' backdrops pictured: the menu, both maps, a level of each.
add_test(NAME app_backdrop_script COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/backdrop_script_test.sh
         $<TARGET_FILE:talvorin> ${CMAKE_CURRENT_LIST_DIR}/scripts)
