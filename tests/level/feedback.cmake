talvorin_test(level_feedback_tests
  ${CMAKE_CURRENT_LIST_DIR}/FeedbackTest.cpp
)
