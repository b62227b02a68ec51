list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/color_space_convert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_cenas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex_color_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hsv_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_bar_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina_entrar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_snap_rect.cpp
)
