list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_listner_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source_get_spectrum_data_example.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bancada_ronco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camadas_motor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/car_simulator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/componente_som.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_controller_som.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mobile_rpm_from_vexo_v3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mobile_set_rpm_to_slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox_mobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ponte_teste_ronco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/set_rpm_to_slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testar_roncos.cpp
)
