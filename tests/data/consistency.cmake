# Saves that stay whole: a restarted inventory, and actions cut short by a failing store.
talvorin_test(data_consistency_tests ${CMAKE_CURRENT_LIST_DIR}/SaveConsistencyTest.cpp)
