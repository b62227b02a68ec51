include(${CMAKE_CURRENT_LIST_DIR}/vehicle/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/shadow/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/camera/sources.cmake)
