# A target is made of every source file in its folders.

function(dustvane_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The outside headers that nearly every source file needs are compiled once.
function(dustvane_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <cstdint> <functional>
    <map> <memory> <optional> <span> <stdexcept> <string> <string_view> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  # The compiler cache reads this in place of the compiled header, which is too large to hash for every file.
  get_target_property(headers ${target} PRECOMPILE_HEADERS)
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
    CONTENT "${headers} fmt ${fmt_VERSION} gtest ${GTest_VERSION}")
endfunction()

function(dustvane_library target)
  dustvane_sources(sources ${ARGN})
  add_library(${target} STATIC ${sources})
  dustvane_precompile(${target})
endfunction()

function(dustvane_program target)
  dustvane_sources(sources ${ARGN})
  add_executable(${target} ${sources})
  dustvane_precompile(${target})
endfunction()

function(dustvane_tests target folder library)
  dustvane_sources(sources ${folder} tests/support)
  add_executable(${target} ${sources})
  dustvane_precompile(${target} <gtest/gtest.h> <gmock/gmock.h>)
  target_link_libraries(${target} PRIVATE ${library} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${DUSTVANE_TEST_ENVIRONMENT}")
endfunction()
