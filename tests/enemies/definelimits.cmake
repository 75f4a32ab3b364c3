# The largest enemy definition table the game accepts, authored or stored.
talvorin_test(enemies_define_limits_tests ${CMAKE_CURRENT_LIST_DIR}/EnemiesDefineLimitsTest.cpp)
