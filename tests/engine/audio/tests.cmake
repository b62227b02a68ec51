list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_source_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_mixer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_system_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_clip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spectrum_test.cpp
)
