list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/orbit_follow_camera.cpp
)
