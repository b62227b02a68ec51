list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_mixer.cpp
)
