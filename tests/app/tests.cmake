list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/command_runner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_state_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
)
