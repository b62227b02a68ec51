include(${CMAKE_CURRENT_LIST_DIR}/save/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/car/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/character/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/audio/sources.cmake)
