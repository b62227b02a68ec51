# The include rules read the source tree itself; they need nothing of the game to run.
add_executable(structure_tests ${CMAKE_CURRENT_LIST_DIR}/include_layers_test.cpp)
target_link_libraries(structure_tests PRIVATE GTest::gtest GTest::gtest_main)
target_compile_definitions(structure_tests PRIVATE CARRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(structure_tests DISCOVERY_TIMEOUT 60)
