# The direct JSON reader against nlohmann's parser and tree: the texts taken, the numbers, the records read.
talvorin_test(platform_store_json_document_tests
  ${CMAKE_CURRENT_LIST_DIR}/JsonDocumentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordReadBothWaysTest.cpp
)
