target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Chapter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HighScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrePlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectLevel.cpp
)
