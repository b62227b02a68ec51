list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/world_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transform_test.cpp
)
list(APPEND ENGINE_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/math_test.cpp)
