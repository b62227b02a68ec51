list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/car_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/customization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_scene_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/car_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trailer_attach_point.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_spawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_schemes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gearbox.cpp
)
