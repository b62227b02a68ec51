list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefs_array_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_controller.cpp
)
