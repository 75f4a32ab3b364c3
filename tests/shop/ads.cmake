talvorin_test(shop_ads_tests ${CMAKE_CURRENT_LIST_DIR}/AdsTest.cpp)
