list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/personagem_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loja_de_roupa_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/character_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spring_arm_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eventos_personagem_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fixed_touch_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/third_person_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/smooth_mouse_look_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_helper_test.cpp
)
