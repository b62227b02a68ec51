list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/animation_curve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animator_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation_system.cpp
)
