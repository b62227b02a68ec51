list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/atualizar_slides_carro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_gps_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_print_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vexo_cinematic_camera_test.cpp
)
