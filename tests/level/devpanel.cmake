talvorin_test(level_devpanel_tests ${CMAKE_CURRENT_LIST_DIR}/DevPanelTest.cpp)
