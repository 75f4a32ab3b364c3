target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelUpPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StarAudio.cpp
)
