include(${CMAKE_CURRENT_LIST_DIR}/vehicle/sources.cmake)
