list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener.cpp
)
