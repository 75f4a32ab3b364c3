# The SDL front-end: drawing (software renderer on a surface, no display needed), input, settings, sound.
talvorin_test(app_frontend_tests
  ${CMAKE_CURRENT_LIST_DIR}/FrontendScreenshotTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputRouterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrontendSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundSynthTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlMixerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RedrawRuleTest.cpp
)
target_link_libraries(app_frontend_tests PRIVATE talvorin_frontend)
