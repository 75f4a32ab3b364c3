target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelDataLimits.cpp
)
