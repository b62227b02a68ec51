include(${CMAKE_CURRENT_LIST_DIR}/core/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/prefs/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/render/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/animation/sources.cmake)
