list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/link_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener_test.cpp
)
