talvorin_test(level_levelmap_tests
  ${CMAKE_CURRENT_LIST_DIR}/HighScoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelMapTest.cpp
)
