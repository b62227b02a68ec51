list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/localization_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localized_text.cpp
)
