target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NotificationPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupsBase.cpp
)
