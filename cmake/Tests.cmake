# unit_tests tries the parts on their own, game_tests plays the whole game through the driver, bench measures.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

tovrin_library(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC driver GTest::gmock)

function(tovrin_tests name)
  tovrin_program(${name} tests/main.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE test_support)
  target_precompile_headers(${name} PRIVATE ${TOVRIN_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
  add_dependencies(${name} assets playtest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# These two try the player's build, whatever the build's own choice.
tovrin_sources(unit_sources tests)
list(FILTER unit_sources EXCLUDE REGEX "/tests/(game|operator|support)/")
tovrin_tests(unit_tests ${unit_sources})
target_link_libraries(unit_tests PRIVATE packer PkgConfig::HTTPLIB PkgConfig::SDL no_operator_tools)
target_compile_definitions(unit_tests PRIVATE TOVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

tovrin_sources(game_sources tests/game)
tovrin_tests(game_tests ${game_sources})
target_link_libraries(game_tests PRIVATE no_operator_tools)

# The operator build's tools, which every build tries.
tovrin_sources(operator_sources tests/operator)
tovrin_tests(operator_tests ${operator_sources})
target_link_libraries(operator_tests PRIVATE operator_tools)

if(TOVRIN_BENCH)
  find_package(benchmark REQUIRED)
  tovrin_sources(bench_sources bench)
  tovrin_program(benchmarks ${bench_sources})
  target_link_libraries(benchmarks PRIVATE test_support no_operator_tools benchmark::benchmark_main)
  target_precompile_headers(benchmarks PRIVATE ${TOVRIN_COMMON_HEADERS} <benchmark/benchmark.h>)
  add_dependencies(benchmarks assets)
endif()
