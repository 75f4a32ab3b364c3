target_sources(talvorin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Counter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CounterFatherHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListCounter.cpp
)
