list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/admob_ads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iniciar_admob.cpp
)
