# The render contract in a level: fighters and pickups carry renderers the front-end's art knows.
talvorin_test(level_render_tests ${CMAKE_CURRENT_LIST_DIR}/RenderContractTest.cpp)
target_link_libraries(level_render_tests PRIVATE talvorin_frontend)
