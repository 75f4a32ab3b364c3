# Calendar conversions of the device clock, from 1970 to the last year the stored texts can write.
talvorin_test(platform_clock_tests ${CMAKE_CURRENT_LIST_DIR}/ClockTest.cpp)
