list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cars_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carrossel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roncos_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_textures_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_scenes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_loops_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_tracks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localization_tables_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/player_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_novo_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_jogo_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opcoes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mapa_novo_bordas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oficina_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carretinha_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_presses_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seletor_cor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gps_test.cpp
)
# The play scene's hub, spawning and getting in and out, played on the scenes and templates.
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cena_jogo_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spawn_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entrar_sair_carro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_controller_carro_test.cpp
)
# The map's places and moods: the fuel station, the time of day and its filters, the zones and eggs.
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/posto_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clima_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zonas_mapa_test.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/menu_links_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terceira_pessoa_test.cpp
)
