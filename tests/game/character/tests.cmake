list(APPEND GAME_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/personagem_controller_test.cpp)
