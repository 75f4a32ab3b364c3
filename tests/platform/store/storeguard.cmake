# What the store does with texts it cannot use, its read-only opening and the one-game-per-folder lock.
talvorin_test(platform_store_guard_tests
  ${CMAKE_CURRENT_LIST_DIR}/KeptCopyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordFieldsRepairTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqlitePrefsOpenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderLockTest.cpp
)
