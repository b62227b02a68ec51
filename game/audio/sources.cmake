list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/camadas_motor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_controller_som.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motavox_mobile.cpp
)
