talvorin_test(shop_purchase_tests ${CMAKE_CURRENT_LIST_DIR}/PurchaseFlowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ShopScreenTest.cpp)
