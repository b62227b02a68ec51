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
  ${CMAKE_CURRENT_LIST_DIR}/opcoes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_novo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clima.cpp
  ${CMAKE_CURRENT_LIST_DIR}/posto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zonas_mapa.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cameras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carretinha.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina_carretinha.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seletor_cor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_links.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terceira_pessoa.cpp
)
# The localization tables, one per language code, copied beside the program, which reads them from
# there (a change to one is copied again at the next build).
set(CONTENT_LOCALIZATION_TABLES af ar eng es fr gr hi ido it jp ms pl pt-br ro rus thai tr uk)
foreach(code IN LISTS CONTENT_LOCALIZATION_TABLES)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/Localization/${code}.json ${CMAKE_BINARY_DIR}/Localization/${code}.json
                 COPYONLY)
endforeach()
