talvorin_test(items_screens_tests
  ${CMAKE_CURRENT_LIST_DIR}/InventoryScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventorySellScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryPopupsTest.cpp
)
