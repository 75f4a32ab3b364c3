# Backdrops: the chapters' table checked at load, the parallax arithmetic, and the level showing its chapter's.
talvorin_test(platform_backdrop_tests ${CMAKE_CURRENT_LIST_DIR}/BackdropTest.cpp)
