target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuScreenFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionScreenBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingScreenBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillTreeScreenBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpgradeScreenBuilder.cpp
)
