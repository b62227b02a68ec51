list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_scene_manager_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/customization_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/car_driving_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trailer_attach_point_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_collider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/car_camera_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_controls_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_schemes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gearbox_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_spawner_test.cpp
)
