list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/personagem_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loja_de_roupa.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/character_animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spring_arm.cpp
)
