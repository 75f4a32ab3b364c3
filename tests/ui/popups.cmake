talvorin_test(ui_popups_tests ${CMAKE_CURRENT_LIST_DIR}/NotificationPopupTest.cpp)
