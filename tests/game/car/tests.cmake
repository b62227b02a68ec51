list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/buzina_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_init_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_luzes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_pintura_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_portas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_rodas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_som_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carros_skin_itens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_carro_animacao_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lens_flare_giro_flex_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lona_permitida_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_som_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suspensao_ar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texturas_som_test.cpp
)
