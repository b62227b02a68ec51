list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/game_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spawn_controller.cpp
)
