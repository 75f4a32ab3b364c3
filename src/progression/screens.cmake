target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CountDownEnergyUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LimitScrollSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineSkillUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillSlotUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillTreeManager.cpp
)
