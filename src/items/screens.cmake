target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccesspriesManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AttrItemInfoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExtendPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemInfoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemSlotUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainItemInfoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutOfSlotItemPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResItemInfoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollItemInfoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SellPop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StackInfoPanel.cpp
)
