list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/memory_prefs_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_store.cpp
)
