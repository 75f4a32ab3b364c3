target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EnterYourName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIController.cpp
)
