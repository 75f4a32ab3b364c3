target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyAdsManager.cpp
)
