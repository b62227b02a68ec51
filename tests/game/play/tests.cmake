list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cena_jogo_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spawn_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entrar_sair_carro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_carro_test.cpp
)
