target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonTimeCountDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlyingBlast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hero.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroAnimationsControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroSkillEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Person.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PetAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIHeroInfo.cpp
)
