# The largest level records the game accepts.
talvorin_test(level_limits_tests ${CMAKE_CURRENT_LIST_DIR}/LevelDataLimitsTest.cpp)
