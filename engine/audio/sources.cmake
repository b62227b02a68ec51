list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_listener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_wav_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spectrum.cpp
)
