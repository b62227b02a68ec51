list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ui_event_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rect_transform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/box_slider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toggle_group_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_rect_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_events_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_registry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/press_routing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_screen_test.cpp
)
