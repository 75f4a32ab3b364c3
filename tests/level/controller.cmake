talvorin_test(level_controller_tests
  ${CMAKE_CURRENT_LIST_DIR}/WaveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelLoadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RubyTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelWindowsTest.cpp
)
