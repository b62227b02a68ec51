list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carrossel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roncos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_textures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_scenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_loops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_tracks.cpp
)
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/servicos_cena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_jogo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_novo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
)
