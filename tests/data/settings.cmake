# The player's settings as stored.
talvorin_test(data_settings_tests ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsTest.cpp)
