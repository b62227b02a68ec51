list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/base64_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefs_array_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_controller_test.cpp
)
