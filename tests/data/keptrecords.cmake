# Stored records that cannot be used as they are: kept aside under numbered copies, repaired, logged.
talvorin_test(data_kept_record_tests ${CMAKE_CURRENT_LIST_DIR}/StoredRecordTest.cpp)
