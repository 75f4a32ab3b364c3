# The UI script runner: its parser, the widget paths and the way commands reach the game.
talvorin_test(app_script_tests
  ${CMAKE_CURRENT_LIST_DIR}/ScriptParserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetInspectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptPlayerTest.cpp
)
target_link_libraries(app_script_tests PRIVATE talvorin_script)
