talvorin_test(enemies_result_tests ${CMAKE_CURRENT_LIST_DIR}/GameResultTest.cpp)
