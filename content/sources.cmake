list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_textures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_scenes.cpp
)
