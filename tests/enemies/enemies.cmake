talvorin_test(enemies_tests
  ${CMAKE_CURRENT_LIST_DIR}/EnemyCombatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyDeathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossDecisionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickupsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyContentTest.cpp
)
