list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/third_person_character.cpp
  ${CMAKE_CURRENT_LIST_DIR}/third_person_user_control.cpp
)
