list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/command_runner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/garage_kill_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_map_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prompt_session_test.cpp
)
