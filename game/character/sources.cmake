list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/personagem_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loja_de_roupa.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_personagem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/character_animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spring_arm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_animacao_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ik_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_cena_personagem.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fixed_touch_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/third_person_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/smooth_mouse_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_helper.cpp
)
