list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/character_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/configurable_joint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_physics_test.cpp
)
