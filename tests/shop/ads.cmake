talvorin_test(shop_ads_tests
  ${CMAKE_CURRENT_LIST_DIR}/AdNetworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FreeRewardsTest.cpp
)
