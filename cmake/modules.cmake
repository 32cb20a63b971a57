# Helpers that keep each module's CMakeLists short.
#
# mh_module(NAME <target> SOURCES ... [DEPS ...])
#   A static library for one engine module or game subsystem. The include root is the repository
#   root, so code includes "engine/core/world.h".
#
# mh_test(NAME <target> LABEL <label> SOURCES ... [DEPS ...])
#   A GoogleTest executable whose cases are registered with CTest under the given label.

function(mh_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${M_NAME} STATIC ${M_SOURCES})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

function(mh_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} mh_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    MH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MH_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30)
endfunction()
