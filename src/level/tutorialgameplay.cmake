target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TutorialGamePlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialHand.cpp
)
