# The streamed record text against the JSON tree, over hostile values and every record of the game.
talvorin_test(platform_store_record_text_tests ${CMAKE_CURRENT_LIST_DIR}/RecordTextTest.cpp)
