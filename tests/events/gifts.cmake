talvorin_test(events_gifts_tests
  ${CMAKE_CURRENT_LIST_DIR}/GiftPayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpecialGiftTest.cpp
)
