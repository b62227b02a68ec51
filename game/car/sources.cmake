list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/aplicar_visual.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buzina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_init.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_luzes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_pintura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_portas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_rodas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_som.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carros_skin_itens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_carro_animacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lens_flare_giro_flex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lona_permitida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/regular_vidros_carro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suspensao_ar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texturas_som.cpp
)
