# The game's bridges against a real Java VM, with stand-in native classes of our own. Included
# from the top-level CMakeLists.txt, only where a JDK was found.
file(GLOB_RECURSE tj_bridge_java CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
set(tj_bridge_classes ${CMAKE_BINARY_DIR}/java/backend_tests)
tj_java_classes(backend_jni_test_classes ${tj_bridge_classes} ${tj_bridge_java})

file(GLOB tj_bridge_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(backend_jni_tests ${tj_bridge_tests})
target_link_libraries(backend_jni_tests PRIVATE backend GTest::gtest GTest::gtest_main GTest::gmock)
target_include_directories(backend_jni_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(backend_jni_tests PRIVATE
    TJ_JNI_CLASS_PATH="${TJ_ENGINE_JAVA_CLASSES}:${tj_bridge_classes}"
    TJ_JVM_LIBRARY="${TJ_JVM_LIBRARY}")
add_dependencies(backend_jni_tests backend_jni_test_classes)
add_test(NAME backend_jni COMMAND backend_jni_tests)
# The same sanitizer settings as the engine's JNI tests, for the same reason.
set_tests_properties(backend_jni PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;TJ_SOURCE_DIR=${CMAKE_SOURCE_DIR};TJ_BUILD_DIR=${CMAKE_BINARY_DIR};${TJ_JNI_TEST_ASAN}")
