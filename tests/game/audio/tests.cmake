list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/alto_falante_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source_get_spectrum_data_example_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camadas_motor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_controller_som_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pontes_ronco_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox_mobile_test.cpp
)
