list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/color_label_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_picker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_picker_tester_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_presets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_slider_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_slider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color_space_convert_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_cenas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex_color_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fps_counter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex_color_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hsv_value_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_bar_script_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_snap_rect_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sv_box_slider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tilt_window_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/links_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mostrar_nossos_jogos_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/swiper_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rot_obj_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/set_languages_test.cpp
)
