list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/character_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/configurable_joint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rigidbody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_physics.cpp
)
