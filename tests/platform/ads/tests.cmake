list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ad_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_network_test.cpp
)
