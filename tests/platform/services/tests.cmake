list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mobile_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_player_test.cpp
)
