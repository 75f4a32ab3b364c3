talvorin_test(level_hero_tests
  ${CMAKE_CURRENT_LIST_DIR}/HeroActionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroFightTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroSkillsTest.cpp
)
