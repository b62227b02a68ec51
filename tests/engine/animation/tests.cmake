list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/animation_curve_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animator_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation_system_test.cpp
)
