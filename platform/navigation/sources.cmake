list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/road_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/road_navigator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_of_scene.cpp
)
