list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/atualizar_slides_carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clima_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evento_turbo_temporario.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_cena_carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_hud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/funcao_carro_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/posto_de_gasolina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entrar_sair_carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spawn_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_gps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_print.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vexo_cinematic_camera.cpp
)
