list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/loading_bar_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_controller.cpp
)
