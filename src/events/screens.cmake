target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AchievementSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AchievementsScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionsScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardIcon.cpp
)
