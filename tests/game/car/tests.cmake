list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/carro_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carro_init_test.cpp
)
