list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/prefs_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_prefs_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_crash_test.cpp
)
