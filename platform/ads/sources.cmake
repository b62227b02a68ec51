list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ad_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_network.cpp
)
