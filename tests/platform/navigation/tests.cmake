list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/road_graph_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/road_navigator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_picture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_of_scene_test.cpp
)
