list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/personagem_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loja_de_roupa.cpp
)
