# The game at far clock dates, and after the clock jumps between them.
talvorin_test(data_clock_tests ${CMAKE_CURRENT_LIST_DIR}/FarClockTest.cpp)
