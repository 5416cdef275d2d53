# game_layer(NAME DEPS ...): the game's layer src/NAME as the static library NAME, with its tests
# tests/NAME/*.cpp in the binary NAME_tests. Tests under tests/NAME/jni/ start a Java VM and are
# a binary of their own, built only where a JDK is found.
function(game_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
    list(FILTER tests EXCLUDE REGEX "/tests/${name}/jni/")
    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gtest_main GTest::gmock)
        target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        add_test(NAME ${name} COMMAND ${name}_tests)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;TJ_SOURCE_DIR=${CMAKE_SOURCE_DIR};TJ_BUILD_DIR=${CMAKE_BINARY_DIR}")
    endif()
endfunction()
