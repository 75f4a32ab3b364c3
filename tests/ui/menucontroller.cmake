talvorin_test(ui_menucontroller_tests ${CMAKE_CURRENT_LIST_DIR}/MenuControllerTest.cpp)
