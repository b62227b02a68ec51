list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mobile_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_player.cpp
)
