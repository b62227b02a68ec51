list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ui_event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rect_transform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drag_axis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toggle_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrollbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_rect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_registry.cpp
)
